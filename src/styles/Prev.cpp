// The preview window's handlers, and the "Просмотр" command that opens it.
#include "styles/Prev.h"

#include "app/Form1.h"
#include "app/Windows.h"

#include <QCoreApplication>

namespace styles {

TPrev::TPrev() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setupUi(this);
    PrevIm->OnClick = [this](QObject* sender) { PrevImClick(sender); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnClose = [this] { FormClose(); };
}

void TPrev::Begin()
{
    show();
    Timer1->setEnabled(true);
}

void TPrev::StyleChanging() { Timer1->setEnabled(false); }

void TPrev::Timer1Timer()
{
    Timer1->setEnabled(false);
    // A preview closed early has given the board back already; moving it now would
    // pull it away from wherever the game has put it since.
    if (!isVisible())
        return;
    // The board comes back where the preview was left, also when the player moved it.
    app::Form1->moveTo(Left(), Top());
    app::Form1->show();
    hide();
}

void TPrev::PrevImClick(QObject*)
{
    Timer1->setEnabled(false);
    hide();
    setCaption(QCoreApplication::translate("Prev", "Просмотр"));
    app::Form1->show();
}

void TPrev::FormClose()
{
    // The window hides as every secondary window does when closed.
    Timer1->setEnabled(false);
    app::Form1->show();
}

} // namespace styles

namespace app {

void TForm1::PrevievClick(platform::MenuItem*)
{
    Prev->moveTo(Left(), Top());
    if (Style != StylePicture)
        return;
    Prev->Begin();
    hide();
}

} // namespace app
