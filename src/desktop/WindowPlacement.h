#pragma once
// Where a top-level window goes and what the window manager is told when it is mapped:
// its place by a rule (such as centring) or at a point, kept across hiding and showing;
// the states it is mapped with; and, after each mapping, one check on the event loop's
// turns that the manager put it where it was asked to be. A form holds one and calls it
// at each show and hide.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace platform {

class WindowPlacement : public QObject {
public:
    // `framed` says whether the window now has a frame of the manager's.
    WindowPlacement(QWidget* window, std::function<bool()> framed);

    // The frame the manager puts around the window, known before it is first shown.
    QMargins frameExtents() const;
    // The outer frame's top-left corner.
    QPoint outerPos() const;

    // Puts the outer frame's corner at `at`, dropping any rule.
    void moveTo(const QPoint& at);
    // Places the window by a rule of its outer size, applied now, and once more after the
    // next mapping, with the frame the manager has really given it. A rule set on a shown
    // window whose check is over is applied once and not kept: the place the player drags
    // the window to afterwards is the window's own.
    void placeBy(std::function<QPoint()> rule);
    // The rule, applied at the first showing unless a place was set before.
    void placeWhenFirstShown(std::function<QPoint()> rule);

    // Mapped to cover the whole screen: full-screen under a manager that would otherwise
    // move it down onto the screen (which leaves a full-screen window of a fixed size
    // where it asks to be), else kept above the other windows, panels included.
    void setCoversScreen(bool on) { coversScreen_ = on; }

    // Called by the form as soon as it is shown, before any show handler of its own: a
    // rule set from then on is for the check after this mapping.
    void aboutToMap() { checkToCome_ = true; }
    // Whether the window, hidden a moment ago, is still in the manager's hands: the form
    // then shows it once the manager lets go, on the event loop's turn (whenLetGo).
    bool heldByManager() const;
    void whenLetGo(std::function<void()> show);
    // Called by the form before each mapping: first waitForManager, then the form tells the
    // manager what it has to, then beforeMapping; afterMapping just after it, and
    // afterHiding after each hide.
    void waitForManager();
    void beforeMapping(bool stayOnTop);
    void afterMapping();
    void afterHiding();

private:
    void place(const QPoint& at);
    void markCovering(bool stayOnTop);
    void checkPlace();
    void stopCheck();

    QWidget* window_;
    std::function<bool()> framed_;
    std::function<QPoint()> rule_;
    std::function<QPoint()> firstShowRule_;
    // Where the outer frame was last asked to be.
    std::optional<QPoint> wanted_;
    // A place set while the window was hidden, or where it was when hidden: applied at
    // the next mapping, as the manager would otherwise put the window where it likes.
    std::optional<QPoint> pending_;
    bool hiddenBefore_ = false;
    bool hiddenUnframed_ = false; // hidden before the manager had put its frame around it
    bool coversScreen_ = false;
    bool markedFullScreen_ = false;
    bool markedAbove_ = false;
    // From just before a mapping until its check is over.
    bool checkToCome_ = false;
    QTimer* check_ = nullptr;
    int checkTicks_ = 0;
};

} // namespace platform
