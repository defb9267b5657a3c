#include "platform/Form.h"

#include "platform/Application.h"
#include "desktop/Screen.h"
#include "desktop/ShapeAside.h"
#include "desktop/WindowManager.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {

Form::Form(FormBorder border, bool stayOnTop)
    : border_(border), stayOnTop_(stayOnTop),
      placement_(new WindowPlacement(this, [this] { return border_ != FormBorder::None; }))
{
    applyFlags();
    setAutoFillBackground(false);
    // Qt's own controls on the window (tabs, buttons, edit boxes) take the window font,
    // as the controls of a Windows form do.
    setFont(font_.toQFont());
    // A monitor unplugged, or one changed, may leave the window where none shows it.
    Screen::onChange(this, [this] { keepOnScreen(); });
}

void Form::keepOnScreen()
{
    if (isVisible() && !Screen::Shows(QRect(outerPos(), QSize(Width(), Height()))))
        placeCentred();
}

Form::~Form()
{
    if (modalLoop_)
        modalLoop_->exit(mrCancel);
}

namespace {
QPointer<Form>& mainFormPointer()
{
    static QPointer<Form> main;
    return main;
}
} // namespace

void Form::setMainForm(Form* form)
{
    QPointer<Form>& main = mainFormPointer();
    if (main == form)
        return;
    Form* former = main;
    main = form;
    // The window kind follows the role: redo the flags of both.
    for (Form* changed : {former, form}) {
        if (!changed)
            continue;
        // A hidden window keeps its place without asking the window manager for a frame
        // of the kind it is leaving.
        const bool shown = changed->isVisible();
        const QPoint at = shown ? changed->outerPos() : QPoint();
        changed->applyFlags();
        if (shown)
            changed->moveTo(at);
    }
}

Form* Form::mainForm() { return mainFormPointer(); }

void Form::applyFlags()
{
    // Secondary windows are tool windows to Qt, which makes them transient for the main
    // window; the main window is a normal one.
    const Qt::WindowFlags kind = isSecondary() ? Qt::Tool : Qt::Window;
    Qt::WindowFlags flags;
    switch (border_) {
    case FormBorder::ToolWindow:
        flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        if (!isSecondary())
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    case FormBorder::Dialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case FormBorder::None:
        flags = kind | Qt::FramelessWindowHint;
        break;
    }
    if (stayOnTop_)
        flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Form::setBorder(FormBorder border)
{
    if (border == border_)
        return;
    const QPoint at = outerPos();
    border_ = border;
    applyFlags();
    moveTo(at);
}

void Form::setStayOnTop(bool on)
{
    if (on == stayOnTop_)
        return;
    stayOnTop_ = on;
    if (QWindow* window = windowHandle(); window && isVisible()) {
        // A shown window changes its layer in place: no unmapping, no new placement.
        const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
        overrideWindowFlags(flags);
        window->setFlags(flags);
        return;
    }
    const QPoint at = outerPos();
    applyFlags();
    moveTo(at);
}

void Form::setClientWidth(int w) { setFixedWidth(std::max(0, w)); }
void Form::setClientHeight(int h) { setFixedHeight(std::max(0, h)); }
void Form::setClientSize(int w, int h) { setFixedSize(std::max(0, w), std::max(0, h)); }

int Form::Width() const
{
    const QMargins m = frameExtents();
    return width() + m.left() + m.right();
}

int Form::Height() const
{
    const QMargins m = frameExtents();
    return height() + m.top() + m.bottom();
}

void Form::moveTo(int left, int top) { placement_->moveTo(QPoint(left, top)); }

void Form::placeBy(std::function<QPoint()> rule) { placement_->placeBy(std::move(rule)); }

void Form::placeCentred()
{
    placeBy([this] { return centredOnScreen(); });
}

void Form::centreWhenFirstShown()
{
    placement_->placeWhenFirstShown([this] { return centredOnScreen(); });
}

void Form::setCoversScreen(bool on) { placement_->setCoversScreen(on); }

QPoint Form::outerPos() const { return placement_->outerPos(); }

QPoint Form::centredOnScreen() const
{
    return Screen::Origin() + QPoint((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2);
}

QMargins Form::frameExtents() const { return placement_->frameExtents(); }

void Form::setFontSpec(const Font& font)
{
    const bool colourOnly = onlyColourDiffers(font, font_);
    font_ = font;
    if (!colourOnly)
        setFont(font.toQFont());
    notifyFontFollowers(this, colourOnly);
    update();
}

void Form::setColor(TColor color)
{
    color_ = color;
    update();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(color_));
}

void Form::setDragFromAnyPoint(bool on)
{
    dragAnywhere_ = on;
    // The controls inside get no clicks: their mouse input reaches the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents, on);
    if (on)
        installEventFilter(this);
    else
        removeEventFilter(this);
}

void Form::startDrag(const QPoint& globalPos)
{
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    manualDrag_ = true;
    dragOffset_ = globalPos - pos();
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && dragAnywhere_) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton)
                startDrag(e->globalPosition().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseMove && manualDrag_) {
            moveTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            manualDrag_ = false;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Runs before every mapping of a secondary window: the window manager forgets the
// states of a window when it is hidden.
void Form::prepareSecondaryWindow()
{
    Form* main = mainForm();
    if (!main || !isSecondary() || testAttribute(Qt::WA_Mapped))
        return;
    main->winId();
    winId();
    windowHandle()->setTransientParent(main->windowHandle());
    wm::keepOutOfTaskbarAndPager(this);
}

void Form::hideAtOnce()
{
    if (isVisible() && testAttribute(Qt::WA_WState_Created)) {
        // A compositing manager fades or shrinks a hidden window out over a few hundred
        // milliseconds; a window made fully transparent first leaves nothing to see.
        setWindowOpacity(0.0);
        transparent_ = true;
    }
    hide();
}

bool Form::stepOffScreen()
{
    steppedOff_ = isVisible() && x11::shapeAside(this);
    return steppedOff_;
}

void Form::stepBackOnScreen()
{
    if (!steppedOff_)
        return;
    x11::shapeBack(this);
    steppedOff_ = false;
}

void Form::setVisible(bool visible)
{
    if (visible && showWaiting_)
        return; // on its way already
    if (!visible) {
        showWaiting_ = false;
    } else if (!isVisible() && placement_->heldByManager()) {
        showWaiting_ = true;
        const unsigned ticket = ++showTicket_;
        placement_->whenLetGo([this, ticket] {
            // Hidden meanwhile, and perhaps shown again: only the last show maps it.
            if (!showWaiting_ || ticket != showTicket_)
                return;
            showWaiting_ = false;
            QWidget::setVisible(true);
        });
        return;
    }
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped.
    const bool mapping = !event->spontaneous() && !testAttribute(Qt::WA_Mapped);
    if (!event->spontaneous() && transparent_) {
        setWindowOpacity(1.0); // the window comes back opaque
        transparent_ = false;
    }
    // The manager first lets go of a window hidden a moment ago: it would take the states
    // written before that off again.
    if (mapping)
        placement_->waitForManager();
    if (!event->spontaneous())
        prepareSecondaryWindow();
    if (mapping)
        placement_->beforeMapping(stayOnTop_);
    // A window without a caption is named after the application in the task bar,
    // rather than by the application's reverse-DNS id that Qt would put there.
    if (windowTitle().isEmpty() && windowHandle())
        windowHandle()->setTitle(Application::title());
    QWidget::showEvent(event);
    if (!event->spontaneous() && OnShow)
        guarded(OnShow);
    if (mapping)
        placement_->afterMapping();
}

void Form::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        placement_->afterHiding();
        stepBackOnScreen(); // or it would come back with nothing to show
    }
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        if (modalLoop_)
            modalLoop_->exit(modalResult_);
        if (OnHide)
            guarded(OnHide);
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box of a window that a modal one blocks does nothing, as its other
    // input does.
    if (!closingRegardless_ && blockingModal()) {
        event->ignore();
        passActivationToModal();
        return;
    }
    if (OnClose)
        guarded(OnClose);
    if (modalLoop_ && modalResult_ == mrNone)
        modalResult_ = mrCancel;
    event->accept();
}

bool Form::event(QEvent* event)
{
    // Before the show handlers of the window's own class run.
    if (event->type() == QEvent::Show && !event->spontaneous() && !testAttribute(Qt::WA_Mapped))
        placement_->aboutToMap();
    if (event->type() == QEvent::WindowActivate)
        passActivationToModal();
    return QWidget::event(event);
}

QWidget* Form::blockingModal() const
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this || modal->isAncestorOf(this) || modal->windowModality() != Qt::ApplicationModal)
        return nullptr;
    return modal;
}

// A window manager may give the focus to a window that a modal one blocks: on a click,
// or when a box above the modal window closes (most managers pass the focus on to a
// normal window rather than a utility one). The blocked window would ignore the keys,
// so the modal window takes the focus back, and with it its control that had it.
void Form::passActivationToModal()
{
    QWidget* modal = blockingModal();
    if (!modal)
        return;
    QTimer::singleShot(0, modal, [modal] {
        if (modal->isVisible() && QApplication::activeModalWidget() == modal) {
            modal->raise();
            modal->activateWindow();
        }
    });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the window's default button and Esc its cancel button, wherever
    // the focus is (a control that uses the key itself keeps it).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // BitBtn has no meta-object of its own: a cast by type, not findChildren<BitBtn*>,
        // which would take any push button for one.
        for (QPushButton* pushButton : findChildren<QPushButton*>()) {
            auto* button = dynamic_cast<BitBtn*>(pushButton);
            if (button && button->isCancel() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::closeRegardless()
{
    closingRegardless_ = true;
    close();
    closingRegardless_ = false;
}

std::function<void(Form*)>& Form::modalHookForTests()
{
    static std::function<void(Form*)> hook;
    return hook;
}

int Form::ShowModal()
{
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (modalHookForTests()) {
        modalHookForTests()(this);
        if (modalResult_ == mrNone)
            modalResult_ = mrCancel;
        hide();
    } else {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        modalLoop_ = nullptr;
        hide();
    }
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::setModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_)
        hide();
}

} // namespace platform
