#pragma once
// A window that carries one tile about the screen after a win: no frame, above the
// other windows, off the taskbar and the window switcher, and never taking the
// keyboard focus from the name dialog or anything else.
#include "platform/Form.h"

namespace records {

class TMoved : public platform::Form {
public:
    TMoved();

    // A click on a flying tile, on the board or on the picture shown in it: the
    // tiles glide home, unless they are on their way already.
    void FormClick(QObject* sender);

    // The window's place during a flight: where it was last put. The flight steps on
    // from there rather than from the place the window system last reported, which
    // can lag behind, or be wrong for a moment while the window manager frames a new
    // window.
    void place(int left, int top);
    int placedLeft() const { return placed_.x(); }
    int placedTop() const { return placed_.y(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    QPoint placed_;
};

} // namespace records
