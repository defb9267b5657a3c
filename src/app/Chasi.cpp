#include "app/Chasi.h"

#include "core/DateTime.h"
#include "platform/Accessibility.h"
#include "desktop/Screen.h"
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
    // Shown when a game starts, the clock leaves the focus with the board, whose keys
    // play the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A screen reader reads the window as what it shows; its readouts are read by
    // their captions too.
    platform::setAccessibleTexts(this, {[this] {
        return QStringLiteral("%1 %2, %3 %4").arg(Label1->caption(), TimPan->caption(), Label2->caption().toLower(),
                                                   Hod->caption());
    }, {}});
}

void TChasi::FormShow()
{
    ElapsedTime = 0;
    TimPan->setCaption(platform::TimeToStr(0));
    Hod->setCaption(QStringLiteral("0"));
    Timer1->setEnabled(true);
    // The top right corner of the screen, the primary monitor wherever it lies.
    const QRect screen = platform::Screen::Rect();
    moveTo(screen.left() + screen.width() - Width(), screen.top());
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
