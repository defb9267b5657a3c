// The shortest solution: the search of each game's start beside the game, its window
// with the menu's entry, the solution shown on the board, and the table kept in the
// cache folder.
#include "RecordsFixture.h"

#include "picture/Files.h"
#include "records/Reshenie.h"
#include "records/ShortestSearch.h"

#include <QAccessible>
#include <QFile>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>

namespace {

using core::solver::Position;
using Phase = records::ShortestSearch::Phase;

// Three moves from solved, each along a line of its own: tile 12 down, then 9, 10 and
// 11 right, then 1, 5 and 9 down. The empty cell ends top left.
constexpr int kScramble[] = {11, 8, 0};
// The player's way home: two moves there and back along the top row, then the three
// moves undone.
constexpr int kPlayersWay[] = {1, 0, 8, 11, 15};
// Twenty moves, too many for a search that knows nothing to end within a moment, and
// the same twenty undone.
constexpr int kFarScramble[] = {13, 1, 2, 14, 12, 0, 3, 7, 5, 13, 12, 8, 9, 1, 0, 8, 10, 2, 0, 4};
constexpr int kFarWayHome[] = {0, 2, 10, 8, 0, 1, 9, 8, 12, 13, 5, 7, 3, 0, 12, 14, 2, 1, 13, 15};

} // namespace

class Shortest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        answerWith(QStringLiteral("Вася"));
        app::ensureReshenie();
        window = app::Reshenie;
    }

    const records::ShortestSearch::LastGame& last() const { return form->Shortest->last(); }

    // The player clicks cell `cell` (0..15 in reading order), which holds a tile.
    void clickCell(int cell)
    {
        const std::optional<Position> now = core::solver::positionOf(positions(), form->cellSize());
        ASSERT_TRUE(now);
        ASSERT_NE((*now)[cell], 0) << "cell " << cell << " is empty";
        clickTile((*now)[cell]);
    }
    Position board() const { return *core::solver::positionOf(positions(), form->cellSize()); }

    // A game from the scrambled start, as a new game starts it after its shuffle.
    void startNearGame() { startGameAfter(kScramble); }
    void startGameAfter(std::span<const int> scramble)
    {
        for (const int cell : scramble)
            clickCell(cell);
        app::GameRunning = true;
        form->Level = 1;
        chasi->show();
        form->searchShortestOfThisStart();
    }
    void playersWayHome()
    {
        for (const int cell : kPlayersWay)
            clickCell(cell);
    }
    void waitFor(Phase phase)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return last().phase == phase; }, 10000))
            << "phase " << int(last().phase);
    }
    // Won from the scrambled start, the flight landed and the search done.
    void winNearGame()
    {
        startNearGame();
        playersWayHome();
        ASSERT_FALSE(app::GameRunning);
        landFlight();
        waitFor(Phase::Proven);
    }
    void openFromMenu() { form->Kratch->Click(); }

    records::TReshenie* window = nullptr;
};

TEST_F(Shortest, TheMenuEntryOpensTheWindowWhichDuringAGameTellsTheBoundAlone)
{
    EXPECT_EQ(form->Kratch->Caption, QStringLiteral("Кратчайшее решение"));
    openFromMenu();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->caption(), QStringLiteral("Кратчайшее решение"));
    // Below the board, which it leaves in sight.
    const QRect mainWindow(form->outerPos(), QSize(form->Width(), form->Height()));
    const QRect placed(window->outerPos(), QSize(window->Width(), window->Height()));
    EXPECT_EQ(placed.top(), mainWindow.bottom() + 1);
    EXPECT_LE(std::abs(placed.center().x() - mainWindow.center().x()), 1);
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Ещё не было игры."));
    EXPECT_FALSE(window->Pokaz->isEnabled());

    // A shuffled start is far beyond a search that knows nothing: its bound climbs.
    form->New->Click();
    ASSERT_TRUE(app::GameRunning);
    EXPECT_TRUE(QTest::qWaitFor([&] { return last().bounds.lower >= 3; }, 10000));
    EXPECT_TRUE(window->Kratch->caption().startsWith(QStringLiteral("не меньше "))) << window->Kratch->caption().toStdString();
    EXPECT_EQ(window->Vashi->caption(), QStringLiteral("игра идёт"));
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Поиск идёт. Ходы покажутся после игры."));
    EXPECT_FALSE(window->Pokaz->isEnabled());
    // The search began from the board the shuffle left.
    EXPECT_EQ(last().start, board());
}

TEST_F(Shortest, AfterAWinThePlayerSeesTheirCountBesideTheShortestOnceTheTilesAreHome)
{
    // A run of the game as it starts: the window is made when first wanted.
    restart();
    chempions = app::Chempions;
    inBox = app::InBox;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ASSERT_EQ(app::Reshenie, nullptr);

    startNearGame();
    const Position start = board();
    playersWayHome();
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(dialogs.size(), 1u); // the records' name dialog, as after every first win
    // Nothing shows while the tiles fly.
    EXPECT_TRUE(form->StMov->Enabled());
    EXPECT_EQ(app::Reshenie, nullptr);

    landFlight();
    window = app::Reshenie;
    ASSERT_NE(window, nullptr);
    waitFor(Phase::Proven);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->Kratch->caption(), QStringLiteral("3"));
    EXPECT_EQ(window->Vashi->caption(), QStringLiteral("5"));
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Поиск закончен."));
    EXPECT_TRUE(window->Pokaz->isEnabled());
    EXPECT_EQ(last().start, start);
    EXPECT_EQ(last().clicks.size(), 3u);
    // In the clock's corner, with the records window left where it is.
    EXPECT_EQ(window->outerPos(), QPoint(1024 - window->Width(), 0));
    EXPECT_TRUE(chempions->isVisible());
    EXPECT_EQ(dialogs.size(), 1u);
    // A screen reader hears the window's title and what it shows.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Window);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Кратчайшее решение"));
    EXPECT_EQ(read->text(QAccessible::Description),
              QStringLiteral("Ходов в кратчайшем решении: 3. Ходов в вашей игре: 5. Поиск закончен."));
}

TEST_F(Shortest, ShowPlaysTheSolutionFromTheStartOntoSolvedCountingNothing)
{
    winNearGame();
    const int moves = chasi->moves();
    const auto beepsBefore = beeps();
    const records::chempM bestBefore = form->MoveRecords[0][0];

    window->Pokaz->click();
    EXPECT_TRUE(window->Replaying());
    EXPECT_EQ(window->Pokaz->text(), QStringLiteral("Остановить"));
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Показ: начало игры."));
    Position expected = last().start;
    EXPECT_EQ(board(), expected);
    int played = 0;
    for (const int cell : last().clicks) {
        ASSERT_TRUE(window->Replaying());
        window->Timer1->tick();
        expected = core::solver::click(expected, cell);
        EXPECT_EQ(board(), expected);
        if (++played < 3) {
            EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Показ: ход %1 из 3.").arg(played));
        }
    }
    EXPECT_EQ(board(), core::solver::solvedPosition());
    EXPECT_FALSE(window->Replaying());
    EXPECT_EQ(window->Pokaz->text(), QStringLiteral("Показать"));
    EXPECT_FALSE(app::GameRunning);
    EXPECT_FALSE(form->TilesAway());
    EXPECT_EQ(chasi->moves(), moves);
    EXPECT_EQ(beeps(), beepsBefore);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(form->MoveRecords[0][0].Result, bestBefore.Result);
    EXPECT_EQ(form->MoveRecords[0][1].Result, 0);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
}

TEST_F(Shortest, TheReplayStopsByTheButtonEscOrAClickOnTheBoardAndLeavesItSolved)
{
    winNearGame();
    const int moves = chasi->moves();
    const struct {
        const char* how;
        std::function<void()> stop;
        bool closes;
    } stops[] = {
        {"button", [&] { window->Pokaz->click(); }, false},
        {"Esc", [&] { QTest::keyClick(window, Qt::Key_Escape); }, true},
        {"board", [&] { clickTile(1); }, false},
        {"arrow key", [&] { QTest::keyClick(form, Qt::Key_Left); }, false},
    };
    for (const auto& [how, stop, closes] : stops) {
        SCOPED_TRACE(how);
        openFromMenu();
        window->Pokaz->click();
        window->Timer1->tick();
        ASSERT_TRUE(window->Replaying());
        ASSERT_NE(board(), core::solver::solvedPosition());
        stop();
        EXPECT_FALSE(window->Replaying());
        EXPECT_EQ(board(), core::solver::solvedPosition());
        EXPECT_EQ(chasi->moves(), moves);
        EXPECT_FALSE(app::GameRunning);
        EXPECT_EQ(window->isVisible(), !closes);
    }
}

// The program ends while the solution plays and a search runs: the windows go, the
// threads with them, and the next run starts with no last game.
TEST_F(Shortest, TheProgramEndsCleanlyDuringAReplayAndASearch)
{
    winNearGame();
    window->Pokaz->click();
    window->Timer1->tick();
    ASSERT_TRUE(window->Replaying());
    restart([] { EXPECT_EQ(app::Reshenie, nullptr); });
    EXPECT_EQ(form->Shortest->last().phase, Phase::None);

    form->New->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Shortest->gameBeingSearched() == last().game; }, 10000));
    restart();
    EXPECT_EQ(form->Shortest->gameBeingSearched(), 0);
}

TEST_F(Shortest, TheKeyboardWorksInTheWindow)
{
    winNearGame();
    openFromMenu();
    window->activateWindow();
    window->Pokaz->setFocus();
    QTest::keyClick(window->Pokaz, Qt::Key_Space);
    EXPECT_TRUE(window->Replaying());
    QTest::keyClick(window->Pokaz, Qt::Key_Return);
    EXPECT_FALSE(window->Replaying());
    // Tab goes from the button to the close button, whose Enter closes.
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->BitBtn1);
    QTest::keyClick(window->BitBtn1, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Shortest, ANewGameStopsTheSearchOfTheOldOneAtOnce)
{
    form->New->Click();
    const int first = last().game;
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Shortest->gameBeingSearched() == first; }, 10000));
    // Ended from the menu: that search stops and tells what it had proven.
    form->New->Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Shortest->gameBeingSearched() == 0; }, 10000));
    EXPECT_EQ(last().phase, Phase::Stopped);
    openFromMenu();
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Поиск прерван: игра закончена."));
    EXPECT_FALSE(window->Pokaz->isEnabled());

    // A game started while another one's start is searched takes the thread over.
    form->New->Click();
    const int second = last().game;
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Shortest->gameBeingSearched() == second; }, 10000));
    form->searchShortestOfThisStart();
    const int third = last().game;
    EXPECT_NE(third, second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Shortest->gameBeingSearched() == third; }, 10000));
}

TEST_F(Shortest, ASearchOutOfTimeGivesItsBoundsAndThePlayersCountAsTheUpperOne)
{
    records::SolverTables tables = *records::SolverTables::forTests();
    tables.cpuCap = std::chrono::milliseconds(20);
    records::SolverTables::forTests() = tables;
    form->Shortest = std::make_unique<records::ShortestSearch>();

    startGameAfter(kFarScramble);
    waitFor(Phase::Capped);
    const int lower = last().bounds.lower;
    EXPECT_LT(lower, 20);
    for (const int cell : kFarWayHome)
        clickCell(cell);
    ASSERT_FALSE(app::GameRunning);
    landFlight();
    ASSERT_TRUE(window->isVisible());
    // The search's own solution, when it found one, is no proof: it may be longer.
    const int upper = std::min(20, last().bounds.upper.value_or(20));
    EXPECT_EQ(window->Kratch->caption(), QStringLiteral("от %1 до %2").arg(lower).arg(upper));
    EXPECT_EQ(window->Vashi->caption(), QStringLiteral("20"));
    EXPECT_EQ(window->Sostoyanie->caption(), QStringLiteral("Поиск прерван через минуту."));
    // Its moves show as the shortest known.
    EXPECT_EQ(window->Pokaz->isEnabled(), !last().clicks.empty());
}

// The full table comes while a search runs with the small one: the search goes on with
// it, keeping the bound it had proven.
TEST_F(Shortest, TheFullTableTakesOverASearchUnderWay)
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::atomic<int> estimates{0};
    };
    const auto gate = std::make_shared<Gate>();
    class Counted : public ZeroPatternTable {
    public:
        explicit Counted(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
        int estimate(const Position& p) const override
        {
            ++gate_->estimates;
            return ZeroPatternTable::estimate(p);
        }

    private:
        std::shared_ptr<Gate> gate_;
    };
    records::SolverTables tables = *records::SolverTables::forTests();
    tables.full = [gate](const std::function<bool()>& stop) -> std::unique_ptr<core::solver::PatternTable> {
        std::unique_lock lock(gate->mutex);
        while (!gate->open && !stop())
            gate->opened.wait_for(lock, std::chrono::milliseconds(10));
        if (!gate->open)
            return nullptr;
        return std::make_unique<Counted>(gate);
    };
    records::SolverTables::forTests() = tables;
    form->Shortest = std::make_unique<records::ShortestSearch>();

    form->New->Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return last().bounds.lower >= 3; }, 10000));
    EXPECT_FALSE(form->Shortest->fullTableReady());
    EXPECT_EQ(gate->estimates.load(), 0);
    const int proven = last().bounds.lower;
    {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    form->Shortest->waitForTable();
    EXPECT_TRUE(form->Shortest->fullTableReady());
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->estimates.load() > 0; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(last().phase, Phase::Searching);
    EXPECT_GE(last().bounds.lower, proven);
    EXPECT_EQ(form->Shortest->gameBeingSearched(), last().game);
}

// The full table's file in the cache folder: used when it holds what serialize wrote,
// built again and written over when it is missing, damaged or of another version.
TEST_F(Shortest, TheTableFileIsUsedOnlyWhenItIsOurs)
{
    const QByteArray ours("TABLE v2 sum 77");
    int built = 0;
    records::SolverTables tables = *records::SolverTables::forTests();
    tables.full = [&built](const std::function<bool()>&) {
        ++built;
        return std::make_unique<ZeroPatternTable>();
    };
    tables.serialize = [&](const core::solver::PatternTable&) {
        return std::vector<std::uint8_t>(ours.begin(), ours.end());
    };
    tables.deserialize = [&](std::span<const std::uint8_t> bytes) -> std::unique_ptr<core::solver::PatternTable> {
        if (QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())) != ours)
            return nullptr;
        return std::make_unique<ZeroPatternTable>();
    };
    records::SolverTables::forTests() = tables;
    const QString path = tables.cacheFile;

    const struct {
        const char* name;
        std::optional<QByteArray> file;
        int builds;
    } cases[] = {
        {"missing", std::nullopt, 1},
        {"ours", ours, 0},
        {"damaged", QByteArray("TABLE v2 sum 78"), 1},
        {"cut short", ours.left(5), 1},
        {"another version", QByteArray("TABLE v1 sum 77"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.file) {
            QString error;
            ASSERT_TRUE(platform::replaceFile(path, *c.file, &error)) << error.toStdString();
        }
        built = 0;
        records::ShortestSearch search;
        search.gameStarted(core::solver::solvedPosition());
        search.waitForTable();
        EXPECT_EQ(built, c.builds);
        EXPECT_TRUE(search.fullTableReady());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ours);
    }
}
