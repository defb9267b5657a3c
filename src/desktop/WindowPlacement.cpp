#include "desktop/WindowPlacement.h"

#include "desktop/WindowManager.h"
#include "desktop/WindowManagerWaits.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform {

namespace {
QPoint cornerOf(const QMargins& frame) { return {frame.left(), frame.top()}; }
} // namespace

WindowPlacement::WindowPlacement(QWidget* window, std::function<bool()> framed)
    : QObject(window), window_(window), framed_(std::move(framed))
{
}

QMargins WindowPlacement::frameExtents() const
{
    // A borderless window has no frame, whatever Qt makes of the manager's reparenting in
    // the moment after a move.
    if (!framed_())
        return {};
    if (window_->testAttribute(Qt::WA_Mapped)) {
        // What the manager says now; Qt learns it a moment later.
        if (const std::optional<QMargins> now = wm::frameExtentsNow(window_))
            return *now;
        const QRect frame = window_->frameGeometry();
        const QRect client = window_->geometry();
        const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                             frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!known.isNull())
            return known;
    }
    return wm::frameExtentsFor(window_);
}

QPoint WindowPlacement::outerPos() const
{
    // Not pos(): Qt learns a frame some time after mapping, and until then pos() is the
    // client area's corner.
    return window_->geometry().topLeft() - cornerOf(frameExtents());
}

void WindowPlacement::moveTo(const QPoint& at)
{
    rule_ = nullptr;
    firstShowRule_ = nullptr;
    place(at);
}

void WindowPlacement::placeBy(std::function<QPoint()> rule)
{
    firstShowRule_ = nullptr;
    const QPoint at = rule();
    // Shown, with no check after its mapping to come, the window keeps no rule.
    const bool shownAndChecked = window_->isVisible() && !checkToCome_;
    rule_ = shownAndChecked ? nullptr : std::move(rule);
    place(at);
}

void WindowPlacement::placeWhenFirstShown(std::function<QPoint()> rule) { firstShowRule_ = std::move(rule); }

void WindowPlacement::place(const QPoint& at)
{
    wanted_ = at;
    const bool mapped = window_->testAttribute(Qt::WA_Mapped);
    pending_ = mapped ? std::nullopt : std::optional(at);
    if (!framed_()) {
        // The client area is the whole window. Qt's move() would add the frame extents the
        // manager last put on the window, and mutter leaves those of its framed past.
        window_->setGeometry(QRect(at, window_->size()));
        return;
    }
    if (mapped) {
        window_->move(at);
        return;
    }
    window_->setGeometry(QRect(at + cornerOf(frameExtents()), window_->size()));
}

bool WindowPlacement::heldByManager() const
{
    // Only a window hidden before can still be in the manager's hands; asking the server
    // about a new one would cost a round trip at start-up.
    return hiddenBefore_ && wm::holds(window_);
}

void WindowPlacement::whenLetGo(std::function<void()> show) { wm::whenLetGo(window_, std::move(show)); }

void WindowPlacement::waitForManager()
{
    if (!hiddenBefore_)
        return;
    if (hiddenUnframed_)
        wm::dropStaleFrameRequest(window_);
    // Should the manager still lose the mapping, map the window once more.
    QTimer::singleShot(waits::kLostMapping, this, [this] {
        if (!(window_->windowHandle() && window_->windowHandle()->isExposed()))
            wm::remapIfLost(window_);
    });
}

void WindowPlacement::beforeMapping(bool stayOnTop)
{
    stopCheck();
    checkToCome_ = true;
    if (!framed_())
        wm::dropFrameExtents(window_);
    markCovering(stayOnTop);
    if (firstShowRule_)
        rule_ = std::exchange(firstShowRule_, nullptr);
    if (rule_)
        place(rule_());
    else if (pending_)
        place(*pending_);
    // The place goes into the map request itself, whatever Qt believes of where the window
    // is: a manager that maps the window before it reads a later move shows it nowhere else.
    if (wanted_)
        wm::requestClientPosition(window_, *wanted_ + cornerOf(frameExtents()));
}

void WindowPlacement::markCovering(bool stayOnTop)
{
    if (!coversScreen_ && !markedFullScreen_ && !markedAbove_)
        return;
    markedFullScreen_ = coversScreen_ && wm::managerIsMutter();
    wm::setFullScreenOnMapping(window_, markedFullScreen_);
    // Elsewhere the window is kept above the others, so that it covers the panels too (a
    // full-screen state would have the manager shrink it to the screen's size).
    markedAbove_ = coversScreen_ && !markedFullScreen_;
    if (!stayOnTop)
        wm::setAboveOnMapping(window_, markedAbove_);
}

void WindowPlacement::afterMapping()
{
    if (!wm::connected()) { // no server to ask: the rule has done all it can
        checkToCome_ = false;
        rule_ = nullptr;
        return;
    }
    checkTicks_ = 0;
    check_ = new QTimer(this);
    check_->setInterval(waits::kPlacePoll);
    QObject::connect(check_, &QTimer::timeout, this, [this] { checkPlace(); });
    check_->start();
}

// Once the manager has exposed the window and told its frame, the window stands where it
// was placed (by its rule, with the frame it really has), or is moved there once.
void WindowPlacement::checkPlace()
{
    const bool late = ++checkTicks_ * waits::kPlacePoll > waits::kPlaceCheck;
    if (!window_->isVisible() || late) {
        stopCheck();
        rule_ = nullptr;
        return;
    }
    if (!(window_->windowHandle() && window_->windowHandle()->isExposed()))
        return;
    const bool framed = framed_();
    const std::optional<QMargins> frame = framed ? wm::frameExtentsNow(window_) : std::optional(QMargins());
    const std::optional<QPoint> client = frame ? wm::clientOrigin(window_) : std::nullopt;
    if (!client)
        return;
    stopCheck();
    if (framed)
        wm::rememberFrameExtents(window_, *frame);
    const std::function<QPoint()> rule = std::exchange(rule_, nullptr);
    if (!rule && !wanted_)
        return;
    const QPoint wanted = rule ? rule() : *wanted_;
    const QPoint corner = cornerOf(*frame);
    if (*client - corner == wanted)
        return;
    wanted_ = wanted;
    window_->setGeometry(QRect(wanted + corner, window_->size()));
    // Qt may believe the window is where it is asked to go, and then ask nothing.
    wm::requestClientPosition(window_, wanted + corner);
}

void WindowPlacement::stopCheck()
{
    checkToCome_ = false;
    if (!check_)
        return;
    check_->deleteLater();
    check_ = nullptr;
}

void WindowPlacement::afterHiding()
{
    stopCheck();
    // Shown again, the window comes back where it was: mapped anew without a place of its
    // own, a manager would put the frame where the client area was.
    pending_ = outerPos();
    wanted_ = pending_;
    hiddenBefore_ = true;
    hiddenUnframed_ = framed_() && !wm::inFrame(window_);
    wm::withdrawIfMappedLate(window_);
}

} // namespace platform
