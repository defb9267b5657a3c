// The end of a won game: the beep, the end of the game, the entries in the time and
// moves tables of the game's level, the name dialog and the records window.
#include "RecordsFixture.h"

#include <QLineEdit>
#include <algorithm>

using Win = RecordsFixture;

namespace {

// Fills all fifteen places of a table with results first, first + 1, ...; the
// player at place p is "Игрок p".
void fillTimes(records::TimeTable& table, int firstSeconds)
{
    for (int p = 1; p <= core::kRecordPlaces; ++p)
        table[p - 1] = {QStringLiteral("Игрок %1").arg(p), 40000.5, core::secondsToDays(firstSeconds + p - 1)};
}
void fillMoves(records::MoveTable& table, int first)
{
    for (int p = 1; p <= core::kRecordPlaces; ++p)
        table[p - 1] = {QStringLiteral("Игрок %1").arg(p), 40000.5, first + p - 1};
}

int usedEntries(const app::TForm1& form)
{
    int used = 0;
    for (int level = 0; level < records::kLevels; ++level)
        for (int p = 0; p < core::kRecordPlaces; ++p)
            used += records::isUsed(form.TimeRecords[level][p]) + records::isUsed(form.MoveRecords[level][p]);
    return used;
}

} // namespace

TEST_F(Win, FirstWinOfALevelEntersBothTablesAndAsksTheNameOnce)
{
    form->PlayerName = QStringLiteral("Петя");
    const QDateTime afterTheDialog(QDate(2024, 3, 9), QTime(14, 7, 0));
    answer = [&] {
        setNow(afterTheDialog); // the player takes two minutes over the name
        inBox->Edit1->setText(QStringLiteral("Вася"));
        inBox->BitBtn1->click();
    };
    win(2, QStringLiteral("00:01:05"), 42);

    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING});
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
    EXPECT_FALSE(chasi->isVisible());

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].editText, QStringLiteral("Петя"));
    EXPECT_FALSE(dialogs[0].clockRunning); // the game time stands while the name is asked
    EXPECT_FALSE(dialogs[0].recordsShown);
    EXPECT_EQ(dialogs[0].focus, inBox->BitBtn1);
    EXPECT_EQ(dialogs[0].at, QPoint((1024 - 331) / 2, (768 - 98) / 2));
    EXPECT_EQ(form->PlayerName, QStringLiteral("Вася"));

    const records::chempT& time = form->TimeRecords[1][0];
    EXPECT_EQ(time.Name, QStringLiteral("Вася"));
    EXPECT_DOUBLE_EQ(time.Result, seconds(65));
    EXPECT_DOUBLE_EQ(time.DateTime, ole(afterTheDialog));
    const records::chempM& moves = form->MoveRecords[1][0];
    EXPECT_EQ(moves.Name, QStringLiteral("Вася"));
    EXPECT_EQ(moves.Result, 42);
    EXPECT_DOUBLE_EQ(moves.DateTime, ole(afterTheDialog));
    EXPECT_EQ(usedEntries(*form), 2);

    // The records window ends on the moves table of the game's level.
    EXPECT_TRUE(chempions->isVisible());
    EXPECT_EQ(chempions->Levels->ActivePage(), chempions->Lev2);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->Moves);
    EXPECT_EQ(chempions->TimeMoves->parentWidget(), chempions->Lev2);
    EXPECT_EQ(chempions->Grid->parentWidget(), chempions->Moves);
    EXPECT_EQ(row(1), QStringList({"Вася", "  42", "09.03.2024 14:07:00"}));
    EXPECT_EQ(row(2), QStringList({"", "", ""}));
}

// Which tables take a result of 00:01:05 in 42 moves on level 3.
struct TakeCase {
    const char* name;
    int firstTime;  // the time table holds 15 results from this many seconds on
    int firstMoves; // the moves table holds 15 results from this count on
    int timePlace;  // the place the result takes, 0 for none
    int movesPlace;
};

class WhichTablesTake : public RecordsFixture, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(WhichTablesTake, OnlyTheTakingTablesChangeAndTheWindowShowsTheLastOfThem)
{
    const TakeCase& c = GetParam();
    fillTimes(form->TimeRecords[2], c.firstTime);
    fillMoves(form->MoveRecords[2], c.firstMoves);
    form->PlayerName = QStringLiteral("Петя");
    answerWith(QStringLiteral("Оля"));
    win(3, QStringLiteral("00:01:05"), 42);

    const bool taken = c.timePlace || c.movesPlace;
    EXPECT_EQ(dialogs.size(), taken ? 1u : 0u);
    EXPECT_EQ(form->PlayerName, taken ? QStringLiteral("Оля") : QStringLiteral("Петя"));
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING});
    EXPECT_FALSE(app::GameRunning);
    EXPECT_FALSE(chasi->isVisible());

    // Each table: the new entry at its place, the others in order below it, the last one gone.
    for (int p = 1; p <= core::kRecordPlaces; ++p) {
        const records::chempT& t = form->TimeRecords[2][p - 1];
        if (p == c.timePlace) {
            EXPECT_EQ(t.Name, QStringLiteral("Оля"));
            EXPECT_DOUBLE_EQ(t.Result, seconds(65));
        } else {
            const int was = c.timePlace && p > c.timePlace ? p - 1 : p;
            EXPECT_EQ(t.Name, QStringLiteral("Игрок %1").arg(was)) << "time place " << p;
        }
        const records::chempM& m = form->MoveRecords[2][p - 1];
        if (p == c.movesPlace) {
            EXPECT_EQ(m.Name, QStringLiteral("Оля"));
            EXPECT_EQ(m.Result, 42);
        } else {
            const int was = c.movesPlace && p > c.movesPlace ? p - 1 : p;
            EXPECT_EQ(m.Name, QStringLiteral("Игрок %1").arg(was)) << "moves place " << p;
        }
    }

    EXPECT_EQ(chempions->isVisible(), taken);
    if (taken) {
        EXPECT_EQ(chempions->Levels->ActivePage(), chempions->Lev3);
        QWidget* page = c.movesPlace ? chempions->Moves : chempions->TimeP;
        EXPECT_EQ(chempions->TimeMoves->ActivePage(), page);
        EXPECT_EQ(chempions->Grid->parentWidget(), page);
        EXPECT_EQ(chempions->Grid->Cells(0, c.movesPlace ? c.movesPlace : c.timePlace), QStringLiteral("Оля"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, WhichTablesTake,
    ::testing::Values(
        // 51..65 s: place 15 equal, so not taken; 40..54 moves: 42 at place 3 goes below it.
        TakeCase{"OnlyMoves", 51, 40, 0, 4},
        // 60..74 s: 65 at place 6 goes below it; 28..42 moves: place 15 equal, not taken.
        TakeCase{"OnlyTime", 60, 28, 7, 0},
        TakeCase{"Neither", 51, 28, 0, 0},
        // The worst result a full table still takes goes to place 15.
        TakeCase{"BothAtTheLastPlace", 52, 29, 15, 15}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return std::string(info.param.name); });

TEST_F(Win, WithTheClockHiddenTheGameEndsButNothingIsEntered)
{
    answerWith(QStringLiteral("Оля"));
    prepareWin(1, QStringLiteral("00:00:09"), 5);
    chasi->hide(); // as a style switch, a picture or the settings dialog do
    solve();

    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING});
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
    EXPECT_FALSE(chasi->isVisible());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(chempions->isVisible());
    EXPECT_EQ(usedEntries(*form), 0);
}

TEST_F(Win, OkDoesNothingUntilANameIsGivenAndEnterPressesIt)
{
    form->PlayerName.clear();
    int resultOnEmptyName = -1;
    bool openAfterEmptyOk = false;
    answer = [&] {
        inBox->BitBtn1->click();
        resultOnEmptyName = inBox->modalResult();
        openAfterEmptyOk = inBox->isVisible();
        // A Cyrillic name typed into the box, then Enter.
        for (QChar letter : QStringLiteral("Оля"))
            QTest::sendKeyEvent(QTest::Click, inBox->Edit1, Qt::Key_unknown, QString(letter), {});
        QTest::keyClick(inBox->Edit1, Qt::Key_Return);
    };
    win(1, QStringLiteral("00:00:09"), 5);

    EXPECT_EQ(resultOnEmptyName, platform::mrNone);
    EXPECT_TRUE(openAfterEmptyOk);
    EXPECT_EQ(form->PlayerName, QStringLiteral("Оля"));
    EXPECT_EQ(form->TimeRecords[0][0].Name, QStringLiteral("Оля"));
    EXPECT_EQ(form->MoveRecords[0][0].Name, QStringLiteral("Оля"));
}

// Names that differ only in letter case are different players: the box's completion
// must not turn a typed "вася" into the listed "Вася", by Enter or by OK.
class TypedName : public RecordsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TypedName, KeepsItsLetterCase)
{
    const bool byEnter = GetParam();
    form->TimeRecords[0][0] = {QStringLiteral("Вася"), ole(2024, 1, 2), seconds(5)};
    form->PlayerName.clear();
    QString shownBeforeConfirming;
    answer = [&] {
        for (QChar letter : QStringLiteral("вася"))
            QTest::sendKeyEvent(QTest::Click, inBox->Edit1, Qt::Key_unknown, QString(letter), {});
        shownBeforeConfirming = inBox->Edit1->Text();
        if (byEnter)
            QTest::keyClick(inBox->Edit1, Qt::Key_Return);
        else
            inBox->BitBtn1->click();
    };
    win(1, QStringLiteral("00:00:09"), 5);

    EXPECT_EQ(shownBeforeConfirming, QStringLiteral("вася"));
    EXPECT_EQ(form->PlayerName, QStringLiteral("вася"));
    EXPECT_EQ(form->TimeRecords[0][1].Name, QStringLiteral("вася"));
    EXPECT_EQ(form->MoveRecords[0][0].Name, QStringLiteral("вася"));
    EXPECT_EQ(form->TimeRecords[0][0].Name, QStringLiteral("Вася"));
}

INSTANTIATE_TEST_SUITE_P(Records, TypedName, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "ByEnter" : "ByOk"; });

TEST_F(Win, ClosingWithoutOkKeepsThePlayerNameAndStillEntersTheResult)
{
    form->PlayerName = QStringLiteral("Петя");
    answer = [&] { inBox->Edit1->setText(QStringLiteral("Вася")); }; // typed, then the box is closed
    win(1, QStringLiteral("00:00:09"), 5);

    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(form->PlayerName, QStringLiteral("Петя"));
    EXPECT_EQ(form->TimeRecords[0][0].Name, QStringLiteral("Петя"));
    EXPECT_EQ(form->MoveRecords[0][0].Name, QStringLiteral("Петя"));
    EXPECT_TRUE(chempions->isVisible());
}

TEST_F(Win, NameListHoldsEveryNameOnceAndKeepsItForTheRun)
{
    auto put = [](auto& entry, const char* name) {
        entry.Name = QString::fromUtf8(name);
        entry.Result = 1;
        entry.DateTime = 40000;
    };
    put(form->TimeRecords[0][0], "Вася");
    put(form->MoveRecords[2][5], "Вася");
    put(form->TimeRecords[1][3], "вася");
    put(form->MoveRecords[0][1], "Anna");
    put(form->MoveRecords[1][1], "anna");
    put(form->TimeRecords[2][14], "Борис");
    form->MoveRecords[1][7].Name = QStringLiteral("Зоя"); // a name without a result is listed too
    form->PlayerName = QStringLiteral("Петя");
    answerWith(QStringLiteral("Оля"));
    win(2, QStringLiteral("00:00:09"), 5);

    ASSERT_EQ(dialogs.size(), 1u);
    QStringList first = dialogs[0].names;
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    })) << first.join(u',').toStdString();
    first.sort();
    EXPECT_EQ(first, QStringList({"Anna", "anna", "Борис", "Вася", "Зоя", "вася"}));
    EXPECT_EQ(dialogs[0].editText, QStringLiteral("Петя"));

    // Every name drops out of the tables; a new one comes in.
    for (int level = 0; level < records::kLevels; ++level)
        for (int p = 0; p < core::kRecordPlaces; ++p) {
            form->TimeRecords[level][p] = {};
            form->MoveRecords[level][p] = {};
        }
    put(form->TimeRecords[0][2], "Яна");
    answerWith(QStringLiteral("Оля"));
    win(2, QStringLiteral("00:00:09"), 5);

    ASSERT_EQ(dialogs.size(), 2u);
    QStringList second = dialogs[1].names;
    second.sort();
    EXPECT_EQ(second, QStringList({"Anna", "anna", "Борис", "Вася", "Зоя", "Яна", "вася"}));
    EXPECT_EQ(dialogs[1].editText, QStringLiteral("Оля"));
}

TEST_F(Win, ZeroGameTimeTakesPlaceOneButShowsAsAnEmptyRow)
{
    form->TimeRecords[0][0] = {QStringLiteral("Вася"), ole(2024, 1, 2, 10, 0, 0), seconds(10)};
    answerWith(QStringLiteral("Оля"));
    win(1, QStringLiteral("00:00:00"), 1);

    EXPECT_EQ(form->TimeRecords[0][0].Name, QStringLiteral("Оля"));
    EXPECT_EQ(form->TimeRecords[0][0].Result, 0.0);
    EXPECT_EQ(form->TimeRecords[0][1].Name, QStringLiteral("Вася"));
    userSelects(chempions->TimeMoves, 0);
    EXPECT_EQ(row(1), QStringList({"", "", ""}));
    EXPECT_EQ(row(2), QStringList({"Вася", "  00:00:10", " 02.01.2024 10:00:00"}));

    // The zero entry counts as empty: the next result takes place 1.
    win(1, QStringLiteral("00:00:20"), 3);
    EXPECT_DOUBLE_EQ(form->TimeRecords[0][0].Result, seconds(20));
    EXPECT_EQ(form->TimeRecords[0][1].Result, 0.0);
    EXPECT_EQ(form->TimeRecords[0][2].Name, QStringLiteral("Вася"));
}

// The player tabs from OK to the name, types it and presses Enter: OK is still the
// button Enter presses.
TEST_F(Win, EnterPressesOkAfterTabMovedTheFocusToTheName)
{
    QWidget* focusAfterTab = nullptr;
    answer = [&] {
        // As the window manager gives it, the focus is in the box, on OK.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            inBox->activateWindow();
            QCoreApplication::processEvents();
            return QApplication::activeWindow() == inBox;
        }));
        ASSERT_EQ(QApplication::focusWidget(), inBox->BitBtn1);
        QTest::keyClick(inBox->windowHandle(), Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget();
        inBox->Edit1->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kira"));
        QTest::keyClick(inBox->windowHandle(), Qt::Key_Return);
    };
    win(1, QStringLiteral("00:00:09"), 5);

    EXPECT_EQ(focusAfterTab, inBox->Edit1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(form->PlayerName, QStringLiteral("Kira"));
    EXPECT_EQ(form->MoveRecords[0][0].Name, QStringLiteral("Kira"));
}
