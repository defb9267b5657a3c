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

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace records
