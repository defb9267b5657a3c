#include "app/Chasi.h"

#include "core/DateTime.h"
#include "platform/Screen.h"
#include "platform/System.h"

namespace app {

TChasi::TChasi() : platform::Form(platform::FormBorder::None, true)
{
    setupUi(this);
    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // Every point of the window acts as its title bar.
    setDragFromAnyPoint(true);
}

void TChasi::FormShow()
{
    ElapsedTime = 0;
    TimPan->setCaption(platform::TimeToStr(0));
    Hod->setCaption(QStringLiteral("0"));
    Timer1->setEnabled(true);
    moveTo(platform::Screen::Width() - Width(), 0);
}

void TChasi::FormHide()
{
    Timer1->setEnabled(false);
}

void TChasi::Timer1Timer()
{
    ElapsedTime += core::secondsToDays(1);
    TimPan->setCaption(platform::TimeToStr(ElapsedTime));
}

int TChasi::moves() const
{
    return platform::StrToInt(Hod->caption());
}

void TChasi::countMove()
{
    Hod->setCaption(QString::number(moves() + 1));
}

} // namespace app
