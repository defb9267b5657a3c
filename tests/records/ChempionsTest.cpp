// The records window and the name dialog: layouts, the pages, the texts of the grid.
#include "RecordsFixture.h"

#include <QAccessible>
#include <QHeaderView>

using Chempions = RecordsFixture;

// The windows are checked just as the fixture leaves them, with nothing clicked first. That is why
// the records window must still be hidden here although its sizes and captions are already in
// place.
TEST_F(Chempions, LayoutOfTheNameDialogAndTheRecordsWindow)
{
    EXPECT_EQ(inBox->ClientWidth(), 331);
    EXPECT_EQ(inBox->ClientHeight(), 98);
    EXPECT_TRUE(inBox->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(inBox->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(inBox->Label1->caption(), QStringLiteral("Введите свое имя"));
    EXPECT_EQ(inBox->Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(inBox->Edit1->pos(), QPoint(8, 32));
    EXPECT_EQ(inBox->Edit1->width(), 313);
    EXPECT_TRUE(inBox->Edit1->isEditable());
    EXPECT_EQ(inBox->BitBtn1->text(), QStringLiteral("OK"));
    // The division is exact: 331 - 97 leaves 234, so 117 pixels stay free on each side of the
    // button.
    EXPECT_EQ(inBox->BitBtn1->geometry(), QRect((331 - 97) / 2, 64, 97, 25)); // centred

    EXPECT_EQ(chempions->caption(), QStringLiteral("Таблицы рекордов"));
    EXPECT_EQ(chempions->ClientWidth(), 394);
    EXPECT_EQ(chempions->ClientHeight(), 375);
    EXPECT_TRUE(chempions->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(chempions->isVisible());
    EXPECT_EQ(chempions->Levels->geometry(), QRect(0, 0, 394, 334));
    EXPECT_EQ(chempions->Levels->count(), 3);
    // Pages are indexed from 0 but named from 1, so index 2 reads "Уровень 3".
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chempions->Levels->tabText(i), QStringLiteral("Уровень %1").arg(i + 1));
    EXPECT_EQ(chempions->TimeMoves->tabText(0), QStringLiteral("По времени"));
    EXPECT_EQ(chempions->TimeMoves->tabText(1), QStringLiteral("По количеству ходов"));
    // The panel begins where the page control ends, and 334 + 41 gives the client height of 375,
    // so the two fill the window without a gap or an overlap.
    EXPECT_EQ(chempions->Panel1->geometry(), QRect(0, 334, 394, 41));
    // Only the size is compared while the window is hidden; the next test checks the button's
    // position once the window is shown.
    EXPECT_EQ(chempions->BitBtn1->size(), QSize(89, 25));

    platform::StringGrid* grid = chempions->Grid;
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 15); // and the header row
    EXPECT_EQ(grid->columnWidth(0), 195);
    EXPECT_EQ(grid->columnWidth(1), 63);
    EXPECT_EQ(grid->columnWidth(2), 126);
    // Index 14 is the last of the 15 rows, because the header is not counted here.
    EXPECT_EQ(grid->rowHeight(14), 16);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(Chempions, FirstOpeningShowsLevelOneByTimeUnderTheHeader)
{
    // Both indexes start at 0: first the level, then the place. Only this entry may appear. The
    // other two are decoys, one in the same level's moves table and one in the next level's time
    // table.
    form->TimeRecords[0][0] = {QStringLiteral("Вася"), ole(2024, 3, 9, 14, 5, 7), seconds(65)};
    form->MoveRecords[0][0] = {QStringLiteral("Оля"), ole(2024, 3, 9), 42};
    form->TimeRecords[1][0] = {QStringLiteral("Петя"), ole(2024, 3, 9), seconds(7)};
    // The entries are stored before the click because the opening is what must bring them into the
    // grid.
    form->Chemp->Click();

    EXPECT_TRUE(chempions->isVisible());
    // Centred by the outer width; the test screen adds no frame, so that is the client width.
    EXPECT_EQ(chempions->BitBtn1->mapTo(chempions, QPoint(0, 0)), QPoint((394 - 89) / 2, 334 + 8));
    EXPECT_EQ(chempions->Levels->ActivePage(), chempions->Lev1);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->TimeP);
    EXPECT_EQ(chempions->Grid->parentWidget(), chempions->TimeP);
    // row(0) is the header, so place p of a table is read with row(p + 1).
    EXPECT_EQ(row(0), QStringList({"    Имя", "Результат", " Дата и время"}));
    EXPECT_EQ(row(1), QStringList({"Вася", "  00:01:05", " 09.03.2024 14:05:07"}));
    EXPECT_EQ(row(2), QStringList({"", "", ""}));
}

// Each case goes into both tables with the same name and date, so the two expected rows differ
// only in how a table formats them: the time table shows a clock time and puts a space before the
// date, the moves table shows the plain number and no such space.
TEST_F(Chempions, RowTextsOfBothTablesAndEmptyRowsForUnusedEntries)
{
    struct Case {
        const char* name;
        int result; // seconds in the time table, moves in the moves table
        // A date held as a number, where 0 means that there is none.
        double when;
        QStringList timeRow;
        QStringList movesRow;
    };
    const QStringList empty{"", "", ""};
    // As a time, 3723 is 1 * 3600 + 2 * 60 + 3, shown as 01:02:03, and 86399 is the last second of
    // a day. The three incomplete entries stand before a complete one on purpose: "Яна" must stay
    // in row 7, so blank rows are neither skipped nor closed up.
    const Case cases[] = {
        {"Вася", 65, ole(2024, 3, 9, 14, 5, 7),
         {"Вася", "  00:01:05", " 09.03.2024 14:05:07"}, {"Вася", "  65", "09.03.2024 14:05:07"}},
        {"Оля", 3723, ole(2024, 3, 10), // made at midnight: the date alone
         {"Оля", "  01:02:03", " 10.03.2024"}, {"Оля", "  3723", "10.03.2024"}},
        {"Петя Иванов", 86399, ole(1999, 12, 31, 23, 59, 59),
         {"Петя Иванов", "  23:59:59", " 31.12.1999 23:59:59"}, {"Петя Иванов", "  86399", "31.12.1999 23:59:59"}},
        {"", 70, ole(2024, 3, 9, 1, 0, 0), empty, empty},    // no name
        {"Зоя", 0, ole(2024, 3, 9, 1, 0, 0), empty, empty},  // no result
        {"Зоя", 80, 0, empty, empty},                        // no date
        {"Яна", 90, ole(2024, 3, 9, 0, 0, 1),
         {"Яна", "  00:01:30", " 09.03.2024 00:00:01"}, {"Яна", "  90", "09.03.2024 00:00:01"}},
    };
    constexpr int kCases = int(std::size(cases));
    for (int i = 0; i < kCases; ++i) {
        form->TimeRecords[0][i] = {QString::fromUtf8(cases[i].name), cases[i].when, seconds(cases[i].result)};
        form->MoveRecords[0][i] = {QString::fromUtf8(cases[i].name), cases[i].when, cases[i].result};
    }
    form->Chemp->Click();
    for (int i = 0; i < kCases; ++i)
        EXPECT_EQ(row(i + 1), cases[i].timeRow) << "time table, row " << i + 1;
    // The seven cases fill rows 1 to 7, so the check for untouched places starts at row 8 and
    // includes the last place.
    for (int p = kCases + 1; p <= core::kRecordPlaces; ++p)
        EXPECT_EQ(row(p), empty) << "time table, row " << p;

    // There is one grid for both tables: selecting the other page moves it there and refills it,
    // which is why its parent is checked before its texts.
    userSelects(chempions->TimeMoves, 1);
    EXPECT_EQ(chempions->Grid->parentWidget(), chempions->Moves);
    for (int i = 0; i < kCases; ++i)
        EXPECT_EQ(row(i + 1), cases[i].movesRow) << "moves table, row " << i + 1;
    for (int p = kCases + 1; p <= core::kRecordPlaces; ++p)
        EXPECT_EQ(row(p), empty) << "moves table, row " << p;
    // Refilling for the other table must leave the header row as it was.
    EXPECT_EQ(row(0), QStringList({"    Имя", "Результат", " Дата и время"}));
}

TEST_F(Chempions, AnotherLevelKeepsTheTableKindAndShowsOnlyThatLevel)
{
    // Four different names in four tables, so the name in row 1 alone tells which table the grid
    // is showing.
    form->TimeRecords[0][0] = {QStringLiteral("Вася"), ole(2024, 3, 9), seconds(65)};
    form->MoveRecords[0][0] = {QStringLiteral("Оля"), ole(2024, 3, 9), 42};
    form->MoveRecords[1][0] = {QStringLiteral("Петя"), ole(2024, 3, 9), 77};
    form->TimeRecords[1][0] = {QStringLiteral("Зоя"), ole(2024, 3, 9), seconds(9)};
    form->Chemp->Click();

    userSelects(chempions->TimeMoves, 1);
    EXPECT_EQ(row(1)[0], QStringLiteral("Оля"));
    // The inner page control is shared by the levels as well. It moves to the new level's page
    // with its own selection unchanged, so level 2 opens by moves and shows 77, not the time entry
    // of "Зоя".
    userSelects(chempions->Levels, 1);
    EXPECT_EQ(chempions->TimeMoves->parentWidget(), chempions->Lev2);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->Moves);
    EXPECT_EQ(chempions->Grid->parentWidget(), chempions->Moves);
    EXPECT_EQ(row(1), QStringList({"Петя", "  77", "09.03.2024"}));

    userSelects(chempions->Levels, 2); // an empty level: nothing of level 2 stays
    EXPECT_EQ(chempions->TimeMoves->parentWidget(), chempions->Lev3);
    EXPECT_EQ(row(1), QStringList({"", "", ""}));

    userSelects(chempions->TimeMoves, 0);
    userSelects(chempions->Levels, 0);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->TimeP);
    EXPECT_EQ(row(1)[0], QStringLiteral("Вася"));
}

TEST_F(Chempions, OkHidesTheWindowAndTheNextOpeningShowsFreshEntriesOnTheSamePages)
{
    form->Chemp->Click();
    // Level 3 by moves differs in both choices from what a first opening shows, so a window that
    // fell back to its first pages would be noticed.
    userSelects(chempions->Levels, 2);
    userSelects(chempions->TimeMoves, 1);
    chempions->BitBtn1->click();
    EXPECT_FALSE(chempions->isVisible());

    // Stored while the window is hidden, so it can only appear if opening fills the grid again.
    form->MoveRecords[2][0] = {QStringLiteral("Оля"), ole(2024, 3, 9), 42};
    form->Chemp->Click();
    EXPECT_TRUE(chempions->isVisible());
    EXPECT_EQ(chempions->Levels->ActivePage(), chempions->Lev3);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->Moves);
    EXPECT_EQ(row(1)[0], QStringLiteral("Оля"));
}

TEST_F(Chempions, AWinMovesAnOpenWindowToTheTableThatTookTheResult)
{
    // The window is open on level 1, by moves; level 3's moves table is full of better results.
    form->Chemp->Click();
    userSelects(chempions->TimeMoves, 1);
    // With 3 moves in every place, a win in 50 moves cannot enter this table. The level's time
    // table gets no entries here, so the 42 seconds take its first place and decide the page the
    // window must turn to.
    for (int p = 0; p < core::kRecordPlaces; ++p)
        form->MoveRecords[2][p] = {QStringLiteral("Борис"), ole(2024, 1, 1), 3};
    // The answer has to be ready before the win, because the name is asked for while the win is
    // being handled.
    answerWith(QStringLiteral("Оля"));
    win(3, QStringLiteral("00:00:42"), 50);

    EXPECT_EQ(chempions->Levels->ActivePage(), chempions->Lev3);
    EXPECT_EQ(chempions->TimeMoves->ActivePage(), chempions->TimeP);
    EXPECT_EQ(chempions->TimeMoves->parentWidget(), chempions->Lev3);
    EXPECT_EQ(chempions->Grid->parentWidget(), chempions->TimeP);
    EXPECT_EQ(row(1), QStringList({"Оля", "  00:00:42", " 09.03.2024 14:05:07"}));
}

// The longest date and time, "16.12.2026 04:20:55", is drawn whole in its column in both
// tables, after its leading space in the time table too: from 2 pixels in, never shortened
// with an ellipsis, and the three columns fill the grid. Shown in a column wide enough for
// anything, the same cell looks the same as far as its own column reaches.
TEST_F(Chempions, DateAndTimeAreDrawnWholeInTheirColumn)
{
    form->TimeRecords[0][0] = {QStringLiteral("Вася"), ole(2026, 12, 16, 4, 20, 55), seconds(65)};
    form->MoveRecords[0][0] = {QStringLiteral("Вася"), ole(2026, 12, 16, 4, 20, 55), 42};
    form->Chemp->Click();
    platform::StringGrid* grid = chempions->Grid;
    for (const bool byMoves : {false, true}) {
        SCOPED_TRACE(byMoves ? "by moves" : "by time");
        if (byMoves)
            userSelects(chempions->TimeMoves, 1);
        // A selected or current cell may be painted differently, which would spoil the comparison
        // of pixels below.
        grid->clearSelection();
        grid->setCurrentItem(nullptr);
        const QString text = grid->Cells(2, 1);
        ASSERT_EQ(text, byMoves ? QStringLiteral("16.12.2026 04:20:55") : QStringLiteral(" 16.12.2026 04:20:55"));

        ASSERT_EQ(grid->columnWidth(2), 126);
        EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), grid->viewport()->width());
        // The same cell as Cells(2, 1) above: that call takes the column first and counts the
        // header as row 0, while item takes the row first and leaves the header out.
        const QRect cell = grid->visualItemRect(grid->item(0, 2)); // within the lines between cells
        const QImage narrow = grid->viewport()->grab(cell).toImage();
        grid->setColWidth(2, 400);
        const QImage wide = grid->viewport()->grab(QRect(cell.topLeft(), QSize(200, cell.height()))).toImage();
        // Put back before the next pass, which asserts the width of 126 again.
        grid->setColWidth(2, 126);
        EXPECT_TRUE(narrow == wide.copy(0, 0, cell.width(), cell.height())) << "the cell is not the wide cell cut short";

        // Columns of the wide cell that hold the text's ink.
        const QRgb background = wide.pixel(wide.width() - 1, 0);
        // Columns are scanned from left to right, so the first hit is the left edge of the text
        // and the last hit its right edge. If nothing is drawn, firstInk stays -1 and the check
        // against the indent fails.
        int firstInk = -1, lastInk = -1;
        for (int x = 0; x < wide.width(); ++x)
            for (int y = 0; y < wide.height(); ++y)
                if (wide.pixel(x, y) != background) {
                    firstInk = firstInk < 0 ? x : firstInk;
                    lastInk = x;
                }
        const int indent = byMoves ? 2 : 2 + QFontMetrics(grid->font()).horizontalAdvance(u' ');
        EXPECT_GE(firstInk, indent);
        EXPECT_LE(firstInk, indent + 2);
        // lastInk comes from the wide picture, where nothing is cut, so this compares the text's
        // true right edge with the real column.
        EXPECT_LT(lastInk, cell.width()) << "the text does not fit its column";
    }

    // The header's texts too start 2 pixels in: "Результат" over the results.
    QHeaderView* header = grid->horizontalHeader();
    const QRect results(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    const QImage head = header->grab(results).toImage();
    int firstDark = -1;
    // The break leaves only the inner loop; the condition on firstDark ends the outer one, so the
    // leftmost dark column is kept. With no dark pixel the value stays -1 and fails the check
    // below.
    for (int x = 0; x < head.width() && firstDark < 0; ++x)
        for (int y = 0; y < head.height(); ++y)
            if (qGray(head.pixel(x, y)) < 80) {
                firstDark = x;
                break;
            }
    EXPECT_GE(firstDark, 2);
    EXPECT_LE(firstDark, 4);
}

// A screen reader reads the grid as a table named by the one it shows, row by row, each
// row numbered by its place and each cell under its heading.
TEST_F(Chempions, AScreenReaderReadsTheGridsRowsUnderTheTablesName)
{
    form->MoveRecords[1][0] = {QStringLiteral("Оля"), ole(2024, 3, 9, 14, 5, 7), 42};
    form->Chemp->Click();
    chempions->Levels->setActivePageIndex(1);
    chempions->TimeMoves->setActivePage(chempions->Moves);
    // The pages were set from code here, not through userSelects, so the grid is filled by a
    // direct call.
    chempions->FillTable();

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(chempions->Grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Уровень 2, по количеству ходов"));
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // The header is not counted as a row, so row 0 is the first place and is described as "1".
    EXPECT_EQ(table->rowCount(), 15);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->rowDescription(0), QStringLiteral("1"));
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("Результат"));
    QStringList first;
    for (int col = 0; col < 3; ++col)
        first << table->cellAt(0, col)->text(QAccessible::Name);
    EXPECT_EQ(first, QStringList({"Оля", "  42", "09.03.2024 14:05:07"}));
    // A place without an entry still has its cell, with an empty name.
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), QString());
}
