#include "records/Moved.h"

#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "desktop/Screen.h"

#include <QMouseEvent>

namespace records {

TMoved::TMoved() : platform::Form(platform::FormBorder::None, true)
{
    setCaption(QStringLiteral(" "));
    setColor(platform::clBtnFace);
    // A utility window that refuses the focus: the window manager neither lists it
    // nor gives it the focus when it is shown or clicked.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void TMoved::FormClick(QObject*)
{
    app::TForm1& main = *app::Form1;
    // Only a flight ends by a click; during the glide home a click does nothing.
    if (main.EndMov->Enabled() || !main.StMov->Enabled())
        return;
    main.setStayOnTop(false);
    main.StMov->setEnabled(false);
    app::ReturnStep = 1;
    main.EndMov->setEnabled(true);
}

void TMoved::place(int left, int top)
{
    placed_ = {left, top};
    moveTo(left, top);
}

void TMoved::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TMoved::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        platform::guarded([this] { FormClick(this); });
}

} // namespace records
