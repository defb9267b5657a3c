/*
 * Puts the search's last game into captions and plays its solution on the board. StartReplay
 * copies the clicks, sets the board to the game's start and starts Timer1; each tick makes one
 * click, after checking that the tiles stand where the previous one left them. The timer's enabled
 * state is the replay flag itself, so it has to change before FillTexts reads it. A replay that
 * runs out or is disturbed leaves the board as it is, while StopReplay puts it in solved order.
 */
#include "records/Reshenie.h"

#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/Screen.h"
#include "platform/Accessibility.h"
#include "records/ShortestSearch.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

namespace records {

namespace {

using Phase = ShortestSearch::Phase;

// The cases run from most to least known. With a lower bound of 40 and an upper one of 52 both are
// shown as a range; with 40 alone the text says "not less than 40"; a lower bound of 0 with no
// upper one says only that the search goes on.
QString shortestText(const ShortestSearch::LastGame& game)
{
    if (game.phase == Phase::None)
        return QStringLiteral("—");
    const int lower = game.bounds.lower;
    const std::optional<int> upper = game.upper();
    // Equal bounds give the exact number in any phase but None. The upper one may be the player's
    // own count: a win in 50 moves with 50 proven as the lower bound shows 50.
    if (upper && *upper == lower)
        return QString::number(lower);
    if (upper)
        return QCoreApplication::translate("Reshenie", "от %1 до %2").arg(lower).arg(*upper);
    if (lower == 0)
        return QCoreApplication::translate("Reshenie", "ищется");
    return QCoreApplication::translate("Reshenie", "не меньше %1").arg(lower);
}

QString playerText(const ShortestSearch::LastGame& game)
{
    if (game.playerMoves)
        return QString::number(*game.playerMoves);
    return game.running ? QCoreApplication::translate("Reshenie", "игра идёт") : QStringLiteral("—");
}

QString statusText(const ShortestSearch::LastGame& game)
{
    QString status;
    switch (game.phase) {
    case Phase::None:
        return QCoreApplication::translate("Reshenie", "Ещё не было игры.");
    case Phase::Searching:
        status = QCoreApplication::translate("Reshenie", "Поиск идёт.");
        break;
    case Phase::Proven:
        status = QCoreApplication::translate("Reshenie", "Поиск закончен.");
        break;
    case Phase::Capped:
        status = QCoreApplication::translate("Reshenie", "Поиск прерван через минуту.");
        break;
    case Phase::Stopped:
        status = QCoreApplication::translate("Reshenie", "Поиск прерван: игра закончена.");
        break;
    }
    if (game.running)
        // Two sentences, joined as the language joins them (Chinese with no space).
        status = QCoreApplication::translate("Reshenie", "%1 %2", "two sentences of the status line")
                     .arg(status, QCoreApplication::translate("Reshenie", "Ходы покажутся после игры."));
    return status;
}

} // namespace

TReshenie::TReshenie() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setupUi(this);
    // Shown after a win without taking the focus from the board; the menu's command
    // gives it the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    OnShow = [this] { FillTexts(); };
    // Hiding the window in mid-replay would leave the timer clicking with no button in sight to
    // stop it, so the replay is stopped and the board put in order.
    OnHide = [this] {
        if (Replaying())
            StopReplay();
    };
    Pokaz->OnClick = [this] { PokazClick(); };
    BitBtn1->OnClick = [this] { close(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // A screen reader reads the window by its title, and what it shows as one text.
    platform::setAccessibleTexts(this, {[this] { return caption(); }, [this] {
        return QStringLiteral("%1 %2. %3 %4. %5")
            .arg(Label1->caption(), Kratch->caption(), Label2->caption(), Vashi->caption(), Sostoyanie->caption());
    }});
}

TReshenie::~TReshenie()
{
    // Cleared first, so that a hide during destruction can't reach StopReplay and through it the
    // main form.
    OnHide = nullptr;
    Timer1->setEnabled(false);
}

void TReshenie::FillTexts()
{
    const ShortestSearch::LastGame& game = app::Form1->Shortest->last();
    Kratch->setCaption(shortestText(game));
    Vashi->setCaption(playerText(game));
    // next_ counts the clicks already made, so 0 during a replay means the board still shows the
    // start.
    if (Replaying() && next_ == 0)
        Sostoyanie->setCaption(QCoreApplication::translate("Reshenie", "Показ: начало игры."));
    else if (Replaying())
        Sostoyanie->setCaption(
            QCoreApplication::translate("Reshenie", "Показ: ход %1 из %2.").arg(next_).arg(clicks_.size()));
    else
        Sostoyanie->setCaption(statusText(game));
    // The moves only once the game is over, and never while the tiles are away: the
    // shortest, or the shortest known when the search ended before it proved one.
    const bool canShow = !app::GameRunning && !game.running && !game.clicks.empty() && !app::Form1->TilesAway();
    Pokaz->setText(Replaying() ? QCoreApplication::translate("Reshenie", "Остановить")
                               : QCoreApplication::translate("Reshenie", "Показать"));
    // During a replay the button stays enabled whatever the game's state, as it is then the way to
    // stop.
    Pokaz->setEnabled(Replaying() || canShow);
    platform::accessibleTextsChanged(this);
}

void TReshenie::PokazClick()
{
    if (Replaying())
        StopReplay();
    else
        StartReplay();
}

void TReshenie::StartReplay()
{
    const ShortestSearch::LastGame& game = app::Form1->Shortest->last();
    // The same conditions as the button's, checked again here because the state may have changed
    // since the button was last updated.
    if (app::GameRunning || game.running || game.clicks.empty() || app::Form1->TilesAway())
        return;
    // A copy of its own: later reports and games change the search's last game while the replay
    // runs.
    clicks_ = game.clicks;
    next_ = 0;
    expected_ = game.start;
    app::Form1->ArrangePosition(game.start);
    Timer1->setEnabled(true);
    FillTexts();
}

void TReshenie::Timer1Timer()
{
    // The replay waits while a modal box is open over the board.
    if (QApplication::activeModalWidget())
        return;
    // Anything else that moved a tile ends the replay where the board stands.
    const std::optional<core::solver::Position> now =
        core::solver::positionOf(app::Form1->tilePositions(), app::Form1->cellSize());
    // A tick skipped above leaves next_ alone, so no move is lost to a modal box. Tiles that give
    // no position end the replay just as a wrong position does.
    if (!now || *now != expected_ || next_ >= clicks_.size()) {
        endReplay();
        return;
    }
    const int cell = clicks_[next_++];
    // Worked out from the expected position rather than read from the board, so the next tick can
    // tell whether anything else moved a tile.
    expected_ = core::solver::click(expected_, cell);
    app::Form1->ReplayMove(cell);
    // The last click ends the replay at once. With three clicks the first two ticks show moves 1
    // and 2 of 3, and the third brings back the status text.
    if (next_ == clicks_.size())
        endReplay();
    else
        FillTexts();
}

void TReshenie::StopReplay()
{
    // Ended before the board is rearranged, so Replaying() is already false for whatever the main
    // form does next.
    endReplay();
    app::Form1->ArrangeSolved();
    app::Form1->repaint();
    app::Form1->Check();
    app::Form1->boardChangedForScreenReaders();
}

void TReshenie::endReplay()
{
    // The timer goes off first, since FillTexts takes the button and the status from it. The board
    // isn't touched here.
    Timer1->setEnabled(false);
    clicks_.clear();
    next_ = 0;
    FillTexts();
}

void TReshenie::ShowBesideBoard()
{
    if (!isVisible()) {
        placeBy([this] {
            const platform::Form& board = *app::Form1;
            const QRect screen = platform::Screen::Rect();
            int left = board.Left() + (board.Width() - Width()) / 2;
            int top = board.Top() + board.Height();
            // On a screen 1080 high, a board at 700 with height 300 would put a window 150 high at
            // 1000, ending at 1150; it goes above the board instead, at 550.
            if (top + Height() > screen.top() + screen.height())
                top = board.Top() - Height();
            // std::clamp needs its upper limit not below its lower one. The inner std::max ensures
            // that for a window larger than the screen, which then starts at the screen's left or
            // top edge.
            left = std::clamp(left, screen.left(), std::max(screen.left(), screen.left() + screen.width() - Width()));
            top = std::clamp(top, screen.top(), std::max(screen.top(), screen.top() + screen.height() - Height()));
            return QPoint(left, top);
        });
        show();
    }
    // The window is set to show without activation, so the menu's command has to ask for the focus
    // itself.
    raise();
    activateWindow();
}

void TReshenie::ShowAfterWin()
{
    // Needed for a window that is already visible: OnShow fills the texts only when the window is
    // shown anew.
    FillTexts();
    if (isVisible())
        return;
    // The top right corner of the screen, where the clock stood during the game.
    const QRect screen = platform::Screen::Rect();
    moveTo(screen.left() + screen.width() - Width(), screen.top());
    show();
}

} // namespace records
