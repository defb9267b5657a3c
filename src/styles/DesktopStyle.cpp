// The desktop style: the board covers the whole screen without a border, and its tiles
// show a snapshot of the screen, so the solved board looks like the screen itself.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "desktop/Screen.h"
#include "styles/Prev.h"

#include <memory>

namespace app {

namespace {

// The clock is hidden for the snapshot. Should no snapshot come, it comes back as it
// was, so a failed switch costs the running game nothing.
class ClockAside {
public:
    explicit ClockAside(TChasi* clock)
        : clock_(clock), wasShown_(clock->isVisible()), elapsed_(clock->ElapsedTime),
          time_(clock->TimPan->caption()), moves_(clock->Hod->caption()), place_(clock->outerPos())
    {
        clock_->hideAtOnce();
    }

    void bringBack()
    {
        if (!wasShown_)
            return;
        clock_->show(); // starts again from zero...
        clock_->ElapsedTime = elapsed_;
        clock_->TimPan->setCaption(time_);
        clock_->Hod->setCaption(moves_);
        clock_->moveTo(place_); // ...where the player left it
    }

private:
    TChasi* clock_;
    bool wasShown_;
    double elapsed_;
    QString time_;
    QString moves_;
    QPoint place_;
};

} // namespace

void TForm1::DesctClick(platform::MenuItem*)
{
    Prev->StyleChanging();
    const core::CellGrid cells = ResizeCells();
    // The clock is put aside by the hide, and brought back should no picture come.
    auto clock = std::make_shared<std::unique_ptr<ClockAside>>();
    // A desktop board already covering this screen only steps off it for the picture:
    // hidden and mapped anew, it would cost the window manager more than the whole rest
    // of the switch.
    const bool sameScreen = Style == StyleDesktop && SnapshotScreen == platform::Screen::Rect() &&
                            SnapshotRatio == platform::Screen::DevicePixelRatio();
    const auto hide = [this, clock, sameScreen] {
        *clock = std::make_unique<ClockAside>(Chasi);
        if (!(sameScreen && stepOffScreen()))
            hideAtOnce();
    };

    // The picture is taken once the server shows neither the board nor its menu any more:
    // a busy window manager or compositor takes its time over that, and the event loop goes
    // on meanwhile. The board is off the screen until then, so no input reaches it.
    DesktopSwitching = true;
    platform::Screen::snapshotOnceHiddenGone(this, hide, [this, cells, clock](const QImage& snapshot) {
        DesktopSwitching = false;
        const int cellWidth = platform::Screen::Width() / 4;
        const int cellHeight = platform::Screen::Height() / 4;
        // No picture of the screen (or one too small to cut): stay as we were rather than
        // show a black board that looks broken.
        const QSizeF covered = snapshot.deviceIndependentSize();
        if (snapshot.isNull() || covered.width() < 4 * cellWidth || covered.height() < 4 * cellHeight) {
            show();
            stepBackOnScreen();
            (*clock)->bringBack();
            platform::MessageBeep(platform::MB_OK);
            return;
        }

        Style = StyleDesktop;
        SnapshotScreen = platform::Screen::Rect();
        SnapshotRatio = snapshot.devicePixelRatio();
        TileHeight = cellHeight;
        TileWidth = cellWidth;
        setBorder(platform::FormBorder::None);
        setCoversScreen(true);
        setClientSize(4 * TileWidth + 8, 4 * TileHeight + 8);
        // Larger than the screen and partly off it: should a window manager map it elsewhere,
        // it is put back once mapped.
        moveTo(centredOnScreen());

        ResizeCells(cells);
        FitTileFonts();
        CutTiles(snapshot);
        Check();
        show();
        stepBackOnScreen();
        Previev->Visible = false;
        markStyle();
    });
}

void TForm1::ScreenChanged()
{
    // While the tiles fly or glide home, the switch waits for them to land; a desktop
    // switch under way takes its picture of the screen as it is by then.
    if (StMov->Enabled() || EndMov->Enabled() || DesktopSwitching)
        return;
    if (Style == StyleDesktop && (platform::Screen::Rect() != SnapshotScreen
                                  || platform::Screen::DevicePixelRatio() != SnapshotRatio))
        standartClick(standart);
}

} // namespace app
