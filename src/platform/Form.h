#pragma once
// A top-level window as the game's windows expect it: a client size and an outer size
// (frame included), Left/Top of the outer frame, show and hide handlers, and the
// border kinds the game uses.
#include "platform/Controls.h"
#include "desktop/WindowPlacement.h"

#include <QMargins>
#include <QWidget>
#include <functional>

class QEventLoop;

namespace platform {

enum class FormBorder {
    ToolWindow, // small caption, fixed size
    None,       // no caption and no frame
    Dialog,     // fixed-size dialog frame
};

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class Form : public QWidget, public FontSource {
public:
    explicit Form(FormBorder border = FormBorder::ToolWindow, bool stayOnTop = false);
    ~Form() override;

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }

    FormBorder border() const { return border_; }
    void setBorder(FormBorder border);
    void setStayOnTop(bool on);
    bool stayOnTop() const { return stayOnTop_; }

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void setClientWidth(int w);
    void setClientHeight(int h);
    void setClientSize(int w, int h);

    // Outer size and position, frame included.
    int Width() const;
    int Height() const;
    int Left() const { return outerPos().x(); }
    int Top() const { return outerPos().y(); }
    void setLeft(int left) { moveTo(left, Top()); }
    void setTop(int top) { moveTo(Left(), top); }
    // Places the outer frame's top-left corner; before the window is first shown the
    // client area is placed inside the frame the window manager will add.
    void moveTo(int left, int top);
    void moveTo(const QPoint& at) { moveTo(at.x(), at.y()); }
    QPoint outerPos() const;
    // The window covers the whole screen, reaching a little beyond its edges; the size
    // and place stay the window's own, and it is kept above the panels. Takes effect when
    // the window is next mapped.
    void setCoversScreen(bool on);
    // Hides the window with no fade-out a compositing manager would show for a moment
    // after: a picture of the screen taken right after does not show it.
    void hideAtOnce();
    // Takes the shown window off the screen while it stays shown, as far as Qt, the
    // window manager and the player's task bar know: a picture of the screen taken after
    // does not show it, and showing it again costs no mapping. False, with nothing done,
    // where the window cannot be taken off that way; the caller then hides it.
    bool stepOffScreen();
    void stepBackOnScreen();

    // Places the window by a rule of its outer size, such as centring: applied now, and
    // once more when a window manager that tells the frame only after mapping has told
    // it. A later moveTo drops the rule.
    void placeBy(std::function<QPoint()> rule);
    void placeCentred();

    // Left and top so that the outer frame is centred on the screen (the primary
    // monitor); the quotients truncate toward zero and may lie before its origin.
    QPoint centredOnScreen() const;
    // Centres the window when it is first shown, unless moveTo placed it before: no
    // question to the window manager about its frame while the game starts.
    void centreWhenFirstShown();

    // Brings a shown window that no monitor shows back onto the screen, centred; it
    // runs by itself whenever the monitors change.
    void keepOnScreen();

    // The frame the window manager puts around this kind of window; known before
    // the window is first shown.
    QMargins frameExtents() const;

    Font fontSpec() const override { return font_; }
    void setFontSpec(const Font& font);
    void setColor(TColor color);

    // Pressing the mouse anywhere in the window drags it, and its controls get no clicks.
    void setDragFromAnyPoint(bool on);

    std::function<void()> OnShow;
    std::function<void()> OnHide;
    // Runs when the player closes the window; by default a secondary window hides.
    std::function<void()> OnClose;

    // The game's main window is the one window in the task bar and the window switcher.
    // Every other window is a secondary window, as on the game's original platform: kept
    // above the main window (transient for it), with no task-bar or switcher entry of its
    // own and no minimize button, since a minimized one could not be brought back.
    static void setMainForm(Form* form);
    static Form* mainForm();
    bool isSecondary() const { return mainForm() != this; }

    // Closes the window also while a modal window blocks it, as the end of the session
    // must; the player's close box does nothing then.
    void closeRegardless();

    // Shows the window modally and returns its modal result.
    int ShowModal();
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }
    // Tests: called instead of the modal loop, with the window shown.
    static std::function<void(Form*)>& modalHookForTests();

    // Showing a window that the window manager still holds from a hide a moment ago maps
    // it only once the manager has let go, on a later turn of the event loop: till then
    // it counts as hidden. Otherwise as QWidget's.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFlags();
    void prepareSecondaryWindow();
    void startDrag(const QPoint& globalPos);
    // The application-modal window that blocks this one, if any.
    QWidget* blockingModal() const;
    void passActivationToModal();

    FormBorder border_;
    bool stayOnTop_;
    Font font_;
    TColor color_ = clBtnFace;
    // Where the window goes, and what the window manager is told when it is mapped.
    WindowPlacement* placement_;
    // Made transparent by hideAtOnce: opaque again when next shown.
    bool transparent_ = false;
    // Taken off the screen by stepOffScreen.
    bool steppedOff_ = false;
    // A show waiting for the manager to let go, and which of them is the last asked for.
    bool showWaiting_ = false;
    unsigned showTicket_ = 0;
    bool dragAnywhere_ = false;
    QPoint dragOffset_;
    bool manualDrag_ = false;
    int modalResult_ = mrNone;
    bool closingRegardless_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

} // namespace platform
