// The board from the keyboard: the arrows' moves, a key while a slide runs, where keys
// do nothing, the menu's keys, the look of the tiles an arrow would move, and what a
// screen reader reads of the board and the clock.
#include "GameFixture.h"
#include "MoveLog.h"

#include "settings/SettingsDialog.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <map>
#include <set>

namespace {

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(text) : QStringLiteral("<none>");
}

} // namespace

class Keyboard : public GameFixture {
protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), k, modifiers);
    }
    // Puts the empty cell at (row, col) of the solved board by clicks: along row 4,
    // then up column `col`.
    void emptyAt(int row, int col)
    {
        if (col < 4)
            clickTile(12 + col);
        if (row < 4)
            clickTile(4 * (row - 1) + col);
        form->RebuildCellGrid();
        ASSERT_EQ(app::EmptyRow, row);
        ASSERT_EQ(app::EmptyCol, col);
        platform::Application::clearRecorded();
        chasi->Hod->setCaption(QStringLiteral("0"));
    }
    // The tile standing on (row, col).
    int tileAt(int row, int col)
    {
        return form->RebuildCellGrid().at(col, row);
    }
    // The flight of a won game with the clock hidden: no name is asked.
    void winQuietly()
    {
        // The test holds the flight and the glide home still.
        form->StMov->setInterval(24 * 3600 * 1000);
        form->EndMov->setInterval(24 * 3600 * 1000);
        clickTile(15);
        app::GameRunning = true;
        key(Qt::Key_Left); // tile 15 home: won
        ASSERT_TRUE(form->StMov->Enabled());
    }
};

TEST_F(Keyboard, AnArrowSlidesTheTileOnItsFarSideIntoTheEmptyCellOrBeepsAtTheEdge)
{
    struct Case { int row, col; Qt::Key arrow; int fromRow, fromCol; }; // from 0: the edge
    const Case cases[] = {
        {4, 4, Qt::Key_Left, 0, 0}, {4, 4, Qt::Key_Up, 0, 0},
        {4, 4, Qt::Key_Right, 4, 3}, {4, 4, Qt::Key_Down, 3, 4},
        {1, 1, Qt::Key_Left, 1, 2}, {1, 1, Qt::Key_Up, 2, 1},
        {1, 1, Qt::Key_Right, 0, 0}, {1, 1, Qt::Key_Down, 0, 0},
        {2, 3, Qt::Key_Left, 2, 4}, {2, 3, Qt::Key_Right, 2, 2},
        {2, 3, Qt::Key_Up, 3, 3}, {2, 3, Qt::Key_Down, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "empty " << c.row << "," << c.col << " key " << c.arrow);
        form->ArrangeSolved();
        emptyAt(c.row, c.col);
        const core::TilePositions before = positions();
        key(c.arrow);
        if (c.fromRow == 0) {
            EXPECT_EQ(positions(), before);
            EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK});
            EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("0"));
            continue;
        }
        // The tile that stood there now stands on the cell that was empty, and only it moved.
        const int tile = core::rebuildCellGrid(before, {50, 50}).grid.at(c.fromCol, c.fromRow);
        EXPECT_EQ(form->TilePanels[tile]->pos(), QPoint((c.col - 1) * 50 + 2, (c.row - 1) * 50 + 2));
        int moved = 0;
        for (int n = 0; n < 15; ++n)
            moved += positions()[n] != before[n];
        EXPECT_EQ(moved, 1);
        EXPECT_TRUE(beeps().empty());
        EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("1"));
    }
}

TEST_F(Keyboard, AKeyMoveSlidesInTheStepsOfAClickAndEndsInTheCheckAndTheWin)
{
    MoveLog log(form);
    key(Qt::Key_Down); // tile 12 down: 21 steps of 2 pixels and one of 8, as a click
    EXPECT_EQ(log.order, std::vector<int>(22, 12));
    EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));
    EXPECT_FALSE(form->Solved); // the check ran

    form->StMov->setInterval(24 * 3600 * 1000);
    app::GameRunning = true;
    key(Qt::Key_Up); // back home: the board is solved in a running game
    EXPECT_TRUE(form->Solved);
    EXPECT_FALSE(app::GameRunning);
    EXPECT_TRUE(form->StMov->Enabled()); // the victory flight
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING});
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
}

// Input that comes while a slide runs waits until the slide has ended, a key as a
// click does: the slide handles no events on its way.
TEST_F(Keyboard, InputDuringASlideWaitsForTheSlideToEnd)
{
    struct Case { const char* what; std::function<void()> post; };
    const Case cases[] = {
        {"Right", [this] {
             QCoreApplication::postEvent(form->Board, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
         }},
        {"a click on tile 11", [this] {
             platform::Panel* tile = form->TilePanels[11];
             const QPointF at(10, 10);
             for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                 QCoreApplication::postEvent(tile, new QMouseEvent(type, at, tile->mapToGlobal(at), Qt::LeftButton,
                                                                   type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                    : Qt::NoButton,
                                                                   Qt::NoModifier));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->ArrangeSolved();
        chasi->Hod->setCaption(QStringLiteral("0"));
        MoveLog log(form);
        log.onFirstMove = c.post;
        key(Qt::Key_Down); // tile 12 down; tile 11 then goes right into its cell
        QCoreApplication::sendPostedEvents();
        // Each slide whole, one after the other: 21 steps of 2 pixels and one of 8.
        std::vector<int> expected(22, 12);
        expected.insert(expected.end(), 22, 11);
        EXPECT_EQ(log.order, expected);
        EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));
        EXPECT_EQ(form->TilePanels[11]->pos(), QPoint(152, 102));
        EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("2"));
    }
}

TEST_F(Keyboard, KeysDoNothingWhileTheTilesAreAway)
{
    winQuietly();
    const QPoint flying = form->TileWindows[12]->pos();
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F2})
        key(k);
    platform::PopupMenu::popupHookForTests() = [](platform::PopupMenu*) { ADD_FAILURE() << "a menu opened"; };
    key(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING}); // the win's only
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(form->TileWindows[12]->pos(), flying);
    EXPECT_EQ(form->TilePanels[12]->parentWidget(), form->TileWindows[12]);

    // Gliding home, still nothing.
    records::TMoved* w = form->TileWindows[1];
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    ASSERT_TRUE(form->EndMov->Enabled());
    key(Qt::Key_Down);
    EXPECT_TRUE(form->EndMov->Enabled());
    while (form->EndMov->Enabled())
        form->EndMov->tick();

    // Home again, the keys play.
    platform::Application::clearRecorded();
    key(Qt::Key_Down);
    EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));
    EXPECT_TRUE(beeps().empty());
}

TEST_F(Keyboard, KeysDoNothingWhileTheSettingsDialogIsOpen)
{
    form->Nastr->Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app::Settings));
    const core::TilePositions before = positions();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_F2})
        key(k);
    EXPECT_EQ(positions(), before);
    EXPECT_TRUE(beeps().empty());
    EXPECT_FALSE(app::GameRunning);

    app::Settings->Cancel->click();
    key(Qt::Key_Down);
    EXPECT_NE(positions(), before);
}

TEST_F(Keyboard, TheMenusKeysAreShownBesideTheirItemsAndClickThemWhereTheyCanBeChosen)
{
    struct Case { platform::MenuItem* item; Qt::Key key; Qt::KeyboardModifiers modifiers; const char* shown; };
    const Case cases[] = {
        {form->New, Qt::Key_F2, Qt::NoModifier, "Новая игра\tF2"},
        {form->Load, Qt::Key_O, Qt::ControlModifier, "Загрузить\tCtrl+O"},
        {form->Previev, Qt::Key_F3, Qt::NoModifier, "Просмотр\tF3"},
        {form->Previev, Qt::Key_P, Qt::ControlModifier, "Просмотр\tF3"},
        {form->Vihod, Qt::Key_Q, Qt::ControlModifier, "Выход\tCtrl+Q"},
    };
    std::map<platform::MenuItem*, int> clicks;
    for (const Case& c : cases)
        c.item->OnClick = [&clicks](platform::MenuItem* sender) { ++clicks[sender]; };

    // "Просмотр" shows only with a picture: hidden, its keys do nothing.
    key(Qt::Key_F3);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(clicks.empty());
    form->Previev->Visible = true;

    QStringList texts;
    platform::PopupMenu::popupHookForTests() = [&](platform::PopupMenu* menu) {
        for (QAction* action : menu->openMenu()->findChildren<QAction*>())
            texts << action->text();
    };
    form->PopupMenu1->popup({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shown)));
        clicks.clear();
        key(c.key, c.modifiers);
        EXPECT_EQ(clicks, (std::map<platform::MenuItem*, int>{{c.item, 1}}));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Настройка"))); // no key, nothing beside it
}

TEST_F(Keyboard, F2StartsAndEndsAGameAsItsMenuItemDoes)
{
    key(Qt::Key_F2);
    EXPECT_TRUE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Закончить игру"));
    EXPECT_TRUE(chasi->isVisible());
    EXPECT_NE(positions(), core::solvedPositions({50, 50}));
    key(Qt::Key_F2);
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
    EXPECT_FALSE(chasi->isVisible());
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
}

TEST_F(Keyboard, ShiftF10OpensThePopupMenuWithItsFirstItemActive)
{
    // Read while the menu is open: its actions do not outlive it.
    bool opened = false, firstActive = false;
    QString firstText;
    platform::PopupMenu::popupHookForTests() = [&](platform::PopupMenu* menu) {
        EXPECT_EQ(menu, form->PopupMenu1);
        QAction* first = menu->openMenu()->actions().value(0);
        opened = first != nullptr;
        firstActive = opened && menu->openMenu()->activeAction() == first;
        firstText = opened ? first->text() : QString();
    };
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(firstActive);
    EXPECT_EQ(firstText, QStringLiteral("Новая игра\tF2"));
}

// The tiles an arrow would move look as a hovered tile does, with the same hint rules,
// until the pointer moves over the board again.
TEST_F(Keyboard, TheTilesAnArrowWouldMoveLookHoveredUntilTheMouseMoves)
{
    form->Style = core::StylePicture;
    form->PictShowNum = 1; // numbers on hover
    form->PictShowPart = 0;
    hover(tileCentre(1));
    ASSERT_TRUE(form->TileLabels[1]->isVisible());

    key(Qt::Key_Down); // tile 12 down: the empty cell is at row 3, column 4
    const std::set<int> next{8, 11, 12}; // above, left and below it
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const bool hovered = next.count(n) > 0;
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), hovered ? form->HighlightFont : form->NumberFont);
        EXPECT_EQ(form->TileLabels[n]->isVisible(), hovered);
    }

    key(Qt::Key_Right); // tile 11 right: the empty cell is at row 3, column 3
    EXPECT_EQ(tileAt(3, 4), 11);
    for (int n : {7, 10, 11, 15})
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->HighlightFont) << n;
    for (int n : {8, 12})
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;

    hover(tileCentre(1)); // the pointer again: only its own tile hovered, and it cannot move
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;
        EXPECT_EQ(form->TileLabels[n]->isVisible(), n == 1) << n;
    }
}

TEST_F(Keyboard, AScreenReaderReadsEachTileByItsNumberAndCellAndTheBoardByItsRows)
{
    EXPECT_EQ(accessibleText(form->TilePanels[5], QAccessible::Name), QStringLiteral("5"));
    EXPECT_EQ(accessibleText(form->TilePanels[5], QAccessible::Description), QStringLiteral("строка 2, столбец 1"));
    EXPECT_EQ(accessibleText(form->Board, QAccessible::Name), QStringLiteral("Игровое поле"));
    EXPECT_EQ(accessibleText(form->Board, QAccessible::Description),
              QStringLiteral("Строка 1: 1, 2, 3, 4. Строка 2: 5, 6, 7, 8. Строка 3: 9, 10, 11, 12. "
                             "Строка 4: 13, 14, 15, пусто. Все костяшки на своих местах."));

    key(Qt::Key_Down);
    EXPECT_EQ(accessibleText(form->TilePanels[12], QAccessible::Name), QStringLiteral("12"));
    EXPECT_EQ(accessibleText(form->TilePanels[12], QAccessible::Description), QStringLiteral("строка 4, столбец 4"));
    EXPECT_EQ(accessibleText(form->Board, QAccessible::Description),
              QStringLiteral("Строка 1: 1, 2, 3, 4. Строка 2: 5, 6, 7, 8. Строка 3: 9, 10, 11, пусто. "
                             "Строка 4: 13, 14, 15, 12."));
}

TEST_F(Keyboard, AScreenReaderReadsTheClocksTimeAndMoves)
{
    key(Qt::Key_F2);
    form->ArrangeSolved(); // the shuffled board, put in order: Down and Right both move
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    chasi->Timer1->tick();
    EXPECT_EQ(accessibleText(chasi, QAccessible::Name), QStringLiteral("Время 00:00:01, ходы 2"));
    EXPECT_EQ(accessibleText(chasi->TimPan, QAccessible::Name), QStringLiteral("00:00:01"));
    EXPECT_EQ(accessibleText(chasi->Hod, QAccessible::Name), QStringLiteral("2"));
    EXPECT_EQ(accessibleText(chasi->Label2, QAccessible::Name), QStringLiteral("Ходы"));
}
