// The victory flight: after a win the fifteen tiles fly about the screen in windows of
// their own until the player clicks one of them (or the board, or the picture shown in
// it), then glide home in ten ticks and are put back into the board.
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Flight.h"
#include "platform/Application.h"
#include "desktop/Screen.h"
#include "platform/System.h"
#include "records/Moved.h"
#include "styles/Prev.h"

#include <QCoreApplication>
#include <QEvent>

namespace app {

namespace {

// Where the board's client area, in which the tiles stand, lies on the screen. It is
// the main window's outer corner plus the frame the window manager really drew and
// the board's sunken edge, so a flying tile starts and ends exactly on its cell in
// every style and under any window manager.
QPoint boardOnScreen(const TForm1& form)
{
    return form.Board->client()->mapToGlobal(QPoint(0, 0));
}

// The picture's own click handler while the picture shows in the board.
platform::Handler g_prevImClick;
bool g_prevImLent = false;

// Shows `window` as it now is at once: what changed in it is painted and sent to the
// display. A move alone needs no painting, as the display server carries the window's
// picture along.
void showNow(QWidget* window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void setFontColour(platform::Panel* panel, platform::TColor colour)
{
    platform::Font font = panel->fontSpec();
    font.Color = colour;
    panel->setFontSpec(font);
}

} // namespace

void TForm1::LaunchVictoryFlight()
{
    const QPoint board = boardOnScreen(*this);
    if (Style == StyleDesktop)
        hide();
    repaint();

    const core::RandomSource random = platform::Random::source();
    for (int i = 1; i <= core::kTileCount; ++i) {
        records::TMoved* w = TileWindows[i];
        platform::Panel* panel = TilePanels[i];
        const platform::Handler flyClick = [w](QObject* sender) { w->FormClick(sender); };
        w->setClientSize(TileWidth, TileHeight);
        w->place(board.x() + panel->x(), board.y() + panel->y());

        panel->setParent(w);
        panel->move(0, 0);
        panel->OnMouseMove = nullptr;
        panel->Popup = nullptr;
        panel->OnClick = flyClick;
        panel->show();
        for (platform::Control* part : {static_cast<platform::Control*>(TileImages[i]),
                                        static_cast<platform::Control*>(TileLabels[i])}) {
            part->OnMouseMove = nullptr;
            part->Popup = nullptr;
            part->OnClick = flyClick;
        }
        w->show();
        FlightVelocity[i] = core::flightVelocity(random);
    }

    Board->OnClick = [](QObject* sender) { Moved->FormClick(sender); };
    Board->OnMouseMove = nullptr;
    Board->Popup = nullptr;
    StMov->setEnabled(true);

    if (Style == StylePicture) {
        // The whole picture shows where the tiles were.
        platform::Image* picture = Prev->PrevIm;
        picture->setParent(Board->client());
        picture->move(0, 0);
        picture->show();
        g_prevImClick = picture->OnClick;
        g_prevImLent = true;
        picture->OnClick = [](QObject* sender) { Moved->FormClick(sender); };
        setStayOnTop(true);
        raise();
        activateWindow();
    }
    Prev->hide();
}

void TForm1::StMovTimer()
{
    const core::RandomSource random = platform::Random::source();
    // The tiles bounce inside the screen, the primary monitor wherever it lies: counted
    // from its origin, as the bounce is.
    const core::Extent screen{platform::Screen::Width(), platform::Screen::Height()};
    const QPoint origin = platform::Screen::Origin();
    // Every window moves once a tick, from a random one on in cyclic order.
    int k = core::flightStartTile(random);
    for (int i = 1; i <= core::kTileCount; ++i) {
        records::TMoved* w = TileWindows[k];
        const core::FlightStep step = core::bounce({w->placedLeft() - origin.x(), w->placedTop() - origin.y()},
                                                   {w->Width(), w->Height()}, FlightVelocity[k], screen);
        FlightVelocity[k] = step.velocity;
        w->place(origin.x() + step.at.left, origin.y() + step.at.top);
        // The colour goes to tile i while window k moves: the two run apart.
        setFontColour(TilePanels[i], static_cast<platform::TColor>(core::flightColour(random)));
        showNow(w);
        k = k % core::kTileCount + 1;
    }
    platform::Screen::sync();
}

void TForm1::EndMovTimer()
{
    const int s = ReturnStep;
    if (s < core::kReturnTicks) {
        const QPoint board = boardOnScreen(*this);
        for (int i = 1; i <= core::kTileCount; ++i) {
            records::TMoved* w = TileWindows[i];
            const core::Pos home = core::homeOrigin(i, cellSize());
            w->place(core::returnCoordinate(w->placedLeft(), board.x() + home.left, s),
                     core::returnCoordinate(w->placedTop(), board.y() + home.top, s));
            setFontColour(TilePanels[i], core::returnColour(w->fontSpec().Color, NumberFont.Color, s));
            showNow(w);
        }
        ReturnStep = s + 1;
        platform::Screen::sync();
        return;
    }

    repaint();
    EndMov->setEnabled(false);
    Prev->hide();
    const auto sqClick = [this](QObject* sender) { SqClick(sender); };
    const auto sqMouseMove = [this](QObject* sender) { SqMouseMove(sender); };
    for (int i = 1; i <= core::kTileCount; ++i) {
        platform::Panel* panel = TilePanels[i];
        const core::Pos home = core::homeOrigin(i, cellSize());
        panel->setParent(Board->client());
        panel->setGeometry(home.left, home.top, TileWidth, TileHeight);
        panel->setCaption(QString::number(i));
        panel->setFontSpec(NumberFont);
        for (platform::Control* control : {static_cast<platform::Control*>(panel),
                                           static_cast<platform::Control*>(TileImages[i]),
                                           static_cast<platform::Control*>(TileLabels[i])}) {
            control->OnClick = sqClick;
            control->OnMouseMove = sqMouseMove;
            control->Popup = PopupMenu1;
        }
        panel->show();
        TileWindows[i]->hide();
    }
    Board->OnMouseMove = sqMouseMove;
    Board->Popup = PopupMenu1;
    Board->OnClick = nullptr;

    if (g_prevImLent) {
        platform::Image* picture = Prev->PrevIm;
        picture->setParent(Prev);
        picture->move(0, 0);
        picture->OnClick = g_prevImClick;
        picture->show();
        g_prevImClick = nullptr;
        g_prevImLent = false;
    }
    show();
    boardChangedForScreenReaders();
    platform::MessageBeep(platform::MB_ICONWARNING);
    // A change of the screen while the tiles were away waited for them.
    ScreenChanged();
    ShowShortestAfterWin();
}

} // namespace app
