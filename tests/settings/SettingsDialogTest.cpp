// The settings dialog: its layout, what a showing loads, the sample tile, the font
// dialog, OK and Cancel with their effects on the board, the fields and the store.
#include "StoreFixture.h"

#include "platform/Dialogs.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

using namespace settings;
using platform::BevelCut;
using platform::BorderStyle;

namespace {

// What the board shows of the tile look, tile by tile.
struct Look {
    // The inner bevel comes first here, while the tests mostly pick the outer one first. List
    // items 0, 1 and 2 stand for Raised, Lowered and None, so inner item 2 with outer item 1 is
    // written Look{None, Lowered, ...}.
    BevelCut inner, outer;
    int bevelWidth;
    BorderStyle border;
    int borderWidth;
    // Comparing member by member lets EXPECT_EQ work on a single Look and on a whole vector of
    // them.
    bool operator==(const Look&) const = default;
};

// Reads the panel itself and not the board's sq... fields, so a test can tell a look that was
// drawn from a value that was merely remembered. It serves the sample and the tiles alike.
Look lookOf(const platform::Panel* panel)
{
    return {panel->bevelInner(), panel->bevelOuter(), panel->bevelWidth(), panel->borderStyle(),
            panel->borderWidth()};
}

// Used by the test framework when a comparison fails. The bevels and the border appear as the
// enumerators' numbers, which need not be the item numbers of the dialog's lists.
std::ostream& operator<<(std::ostream& out, const Look& look)
{
    return out << "inner " << int(look.inner) << " outer " << int(look.outer) << " bevel width "
               << look.bevelWidth << " border " << int(look.border) << " border width " << look.borderWidth;
}

} // namespace

// Drives the dialog through real window events where it can, and reads the result from three
// places: the sample panel, the board's fields and tiles, and the store. The dialog pointer is
// borrowed from app::Settings, and the fixture does not delete it.
class SettingsDialog : public StoreFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the global dialog pointer is read straight
        // after it.
        StoreFixture::SetUp();
        dialog = app::Settings;
    }
    void TearDown() override
    {
        // The hook is global and the tests' lambdas capture their locals by reference. Left in
        // place, it would outlive those locals and could be called by a later test.
        platform::FontDialog::executeHookForTests() = nullptr;
        StoreFixture::TearDown();
    }

    void open()
    {
        form->Nastr->Click();
        // Read again because openWithStored restarts the game before it comes here, so the pointer
        // taken in SetUp need not be the current dialog any more.
        dialog = app::Settings;
        // An ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(dialog->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    // The game restarted with `write` done to "Настройка" in between, then the dialog opened.
    void openWithStored(const std::function<void(platform::Registry&)>& write)
    {
        // The write happens while the game is down, so the values are read by the normal start and
        // not slipped into a running board.
        restart([&] { writeInKey(kSettingsKey, write); });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        open();
    }

    // Mouse events are sent to the dialog's window, so points must be in its coordinates. Qt then
    // finds the widget under the point, and a child or sibling lying on top of w receives the
    // event instead.
    QPoint centreOf(QWidget* w) const { return w->mapTo(dialog, w->rect().center()); }
    // Qt drops a movement to where the pointer already is, so come from a pixel aside.
    void moveOver(QWidget* w, QPoint at = {-1, -1})
    {
        // A negative x stands for "use the centre"; any other point is taken in w's own
        // coordinates and mapped to the dialog.
        const QPoint point = at.x() < 0 ? centreOf(w) : w->mapTo(dialog, at);
        QTest::mouseMove(dialog->windowHandle(), point + QPoint(1, 1));
        QTest::mouseMove(dialog->windowHandle(), point);
    }
    // A check box or a radio item takes clicks on its box and its text only: click the box.
    void clickOn(QWidget* w)
    {
        // The plain centre could lie beyond the end of a short text, where a click does nothing.
        // For BordSt, 153 by 17, the point clicked is (6, 8).
        const bool boxed = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        const QPoint at = boxed ? w->mapTo(dialog, QPoint(6, w->height() / 2)) : centreOf(w);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, at);
    }
    // The group's page must be the active one, since the click goes to whatever lies at that place
    // in the window. Tests switch to TabSheet2 before picking in ShowNum or ShowImPart.
    void pick(platform::RadioGroup* group, int item) { clickOn(group->button(item)); }
    // Types over the whole text of an edit as the player does: every keystroke is a
    // change, so every prefix of `text` must be a number.
    void retype(platform::Edit* edit, const QString& text)
    {
        // The first key replaces the selected text and the others append. Typing 1000 therefore
        // makes four changes: 1, 10, 100 and 1000.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Sent to the window and not to a control, so the key takes the usual path: to the focused
    // control, or to the default or cancel button.
    void key(Qt::Key k) { QTest::keyClick(dialog->windowHandle(), k); }

    Look sample() const { return lookOf(dialog->Pan); }
    std::vector<Look> tileLooks() const
    {
        std::vector<Look> looks;
        // Tiles are numbered from 1 to 15, so index n is the tile's own number and index 0 is left
        // out.
        for (int n = 1; n <= 15; ++n)
            looks.push_back(lookOf(form->TilePanels[n]));
        return looks;
    }
    static std::vector<Look> all(const Look& look) { return std::vector<Look>(15, look); }

    // The list grows until clearRecorded is called. A test that expects an exact list has to clear
    // it just before the step it checks.
    QStringList errors() const { return platform::Application::shownErrors(); }

    TSettings* dialog = nullptr;
};

TEST_F(SettingsDialog, LayoutOfTheDialog)
{
    // The dialog is not opened in this test, so everything below is its state as built, before a
    // showing loads anything from the board.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->caption(), QStringLiteral("Настройка"));
    EXPECT_EQ(dialog->border(), platform::FormBorder::ToolWindow);
    EXPECT_TRUE(dialog->stayOnTop());
    EXPECT_EQ(dialog->ClientWidth(), 398);
    EXPECT_EQ(dialog->ClientHeight(), 330);
    EXPECT_EQ(dialog->fontSpec().Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialog->fontSpec().Height, -11);
    EXPECT_EQ(dialog->font().pixelSize(), 11);

    // The rectangle is relative to the parent named beside it. Outer at (8, 24) in a group box at
    // (8, 8) is therefore at (16, 32) on the page.
    struct Place {
        QWidget* control;
        QWidget* parent;
        QRect place;
    };
    // The page control and the button panel share the client area without a gap: heights 289 and
    // 41 make up the 330 checked above.
    const Place places[] = {
        {dialog->PageControl1, dialog, {0, 0, 398, 289}},
        {dialog->GroupBox1, dialog->TabSheet1, {8, 8, 377, 209}},
        {dialog->Outer, dialog->GroupBox1, {8, 24, 113, 97}},
        {dialog->Inner, dialog->GroupBox1, {128, 24, 113, 97}},
        {dialog->Label1, dialog->GroupBox1, {8, 128, 137, 13}},
        {dialog->BWidth, dialog->GroupBox1, {152, 125, 17, 21}},
        {dialog->BordSt, dialog->GroupBox1, {8, 152, 153, 17}},
        {dialog->BordWidLb, dialog->GroupBox1, {8, 176, 88, 13}},
        {dialog->BordWid, dialog->GroupBox1, {104, 173, 17, 21}},
        {dialog->Font1, dialog->GroupBox1, {184, 160, 185, 20}},
        {dialog->Font2, dialog->GroupBox1, {184, 184, 185, 20}},
        {dialog->Pan, dialog->TabSheet1, {328, 24, 50, 50}},
        {dialog->SqSlow, dialog->TabSheet1, {16, 224, 209, 17}},
        {dialog->ShowNum, dialog->TabSheet2, {8, 8, 377, 125}},
        {dialog->ShowImPart, dialog->TabSheet2, {6, 144, 377, 105}},
        {dialog->Panel2, dialog, {0, 289, 398, 41}},
        {dialog->Ok, dialog->Panel2->client(), {184, 8, 100, 25}},
        {dialog->Cancel, dialog->Panel2->client(), {288, 8, 100, 25}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->parentWidget(), p.parent) << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->geometry(), p.place) << p.control->objectName().toStdString();
    }
    // The sample tile lies over the group box, not under it.
    EXPECT_GT(dialog->TabSheet1->children().indexOf(dialog->Pan),
              dialog->TabSheet1->children().indexOf(dialog->GroupBox1));

    EXPECT_EQ(dialog->PageControl1->count(), 2);
    EXPECT_EQ(dialog->PageControl1->tabText(0), QStringLiteral("Общие"));
    EXPECT_EQ(dialog->PageControl1->tabText(1), QStringLiteral("Рисунок / Рабочий стол"));
    EXPECT_EQ(dialog->PageControl1->widget(0), dialog->TabSheet1);
    EXPECT_EQ(dialog->PageControl1->widget(1), dialog->TabSheet2);

    const QStringList edges{"Приподнятый", "Утопленный", "Отсутствует"};
    // Both hint lists share these four items, and ShowNum adds a fifth. The highest valid mode is
    // thus 4 for the numbers and 3 for the picture parts.
    const QStringList showWhen{"Всегда", "При наведении указателя мыши", "При установке на свое место",
                               "При наведении указателя мыши и при установке на свое место"};
    const struct {
        platform::RadioGroup* group;
        const char* caption;
        QStringList items;
    } lists[] = {
        {dialog->Outer, "Внешний край", edges},
        {dialog->Inner, "Внутренний край", edges},
        {dialog->ShowNum, "Показывать номера костяшек", showWhen + QStringList{"Никогда"}},
        {dialog->ShowImPart, "Показывать части рисунка", showWhen},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(list.group->caption(), QString::fromUtf8(list.caption));
        EXPECT_EQ(list.group->Items(), list.items) << list.caption;
        EXPECT_EQ(list.group->ItemIndex(), 0) << list.caption;
    }
    EXPECT_EQ(dialog->GroupBox1->caption(), QStringLiteral("Вид костяшек"));
    EXPECT_EQ(dialog->Label1->caption(), QStringLiteral("Расстояние между краями"));
    EXPECT_EQ(dialog->BordWidLb->caption(), QStringLiteral("Ширина границы "));
    EXPECT_EQ(dialog->BordSt->caption(), QStringLiteral("Граница "));
    EXPECT_EQ(dialog->SqSlow->caption(), QStringLiteral("Плавное перемещение костяшек"));
    EXPECT_EQ(dialog->Font1->text(), QStringLiteral("Шрифт номеров"));
    EXPECT_EQ(dialog->Font2->text(), QStringLiteral("Шрифт подсвеченных номеров"));
    EXPECT_EQ(dialog->Ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->Cancel->text(), QStringLiteral("Отмена"));
    EXPECT_FALSE(dialog->Ok->icon().isNull());
    EXPECT_FALSE(dialog->Cancel->icon().isNull());
    EXPECT_TRUE(dialog->Ok->isDefault());
    EXPECT_TRUE(dialog->Cancel->isCancel());

    EXPECT_EQ(dialog->BWidth->Text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->BordWid->Text(), QStringLiteral("1"));
    EXPECT_FALSE(dialog->BordSt->Checked());
    EXPECT_FALSE(dialog->BordWid->isEnabled());
    EXPECT_FALSE(dialog->BordWidLb->isEnabled());
    EXPECT_TRUE(dialog->SqSlow->Checked());
    EXPECT_EQ(dialog->Pan->caption(), QStringLiteral("15"));
    EXPECT_EQ(dialog->Pan->fontSpec().Name, QStringLiteral("Arial"));
    EXPECT_EQ(dialog->Pan->fontSpec().Height, -16);
    EXPECT_EQ(dialog->Pan->bevelInner(), BevelCut::Raised);
    EXPECT_EQ(dialog->Pan->bevelOuter(), BevelCut::Raised);
    EXPECT_EQ(dialog->FontDialog1.Font().Name, QStringLiteral("Arial"));
    EXPECT_EQ(dialog->FontDialog1.Font().Height, -16);
    // The working fonts start as the platform's default font.
    EXPECT_EQ(dialog->WorkNumberFont, platform::Font{});
    EXPECT_EQ(dialog->WorkHighlightFont, platform::Font{});
}

TEST_F(SettingsDialog, OpeningShowsTheFirstPageCentredWithTheBoardsSettings)
{
    // The fields are set directly and the store is left alone, so what the dialog shows must come
    // from the board. Inner and outer get different values, 1 and 2, so that swapping them would
    // be noticed.
    form->PictShowNum = 2;
    form->PictShowPart = 1;
    form->sqinner = 1;
    form->sqouter = 2;
    form->sqbwidth = 3;
    form->sqbordst = true;
    form->sqbordwidth = 4;
    form->slowly = false;
    form->NumberFont.Name = QStringLiteral("DejaVu Serif");
    form->NumberFont.Height = -23;
    form->HighlightFont.Bold = true;
    // The second page is made active beforehand; otherwise the check for the first page would pass
    // even if opening left the pages alone.
    dialog->PageControl1->setActivePage(dialog->TabSheet2);

    open();
    EXPECT_EQ(dialog->PageControl1->ActivePage(), dialog->TabSheet1);
    // Centring uses the outer size, frame included, within 1024 by 768. The halves are rounded by
    // integer division, so the same expression must be used here to match to the pixel.
    EXPECT_EQ(dialog->outerPos(), QPoint((1024 - dialog->Width()) / 2, (768 - dialog->Height()) / 2));
    EXPECT_EQ(dialog->ShowNum->ItemIndex(), 2);
    EXPECT_EQ(dialog->ShowImPart->ItemIndex(), 1);
    EXPECT_EQ(dialog->Inner->ItemIndex(), 1);
    EXPECT_EQ(dialog->Outer->ItemIndex(), 2);
    EXPECT_EQ(dialog->BWidth->Text(), QStringLiteral("3"));
    EXPECT_TRUE(dialog->BordSt->Checked());
    EXPECT_EQ(dialog->BordWid->Text(), QStringLiteral("4"));
    EXPECT_TRUE(dialog->BordWid->isEnabled());
    EXPECT_TRUE(dialog->BordWidLb->isEnabled());
    EXPECT_FALSE(dialog->SqSlow->Checked());
    // Inner code 1 gives Lowered and outer code 2 gives None; the widths 3 and 4 pass through
    // unchanged.
    EXPECT_EQ(sample(), (Look{BevelCut::Lowered, BevelCut::None, 3, BorderStyle::Single, 4}));
    // The working fonts are the board's, at the sample's height.
    platform::Font expected = form->NumberFont;
    // The board's number font was given height -23, yet the sample keeps -16. Only the height is
    // replaced, so all other font properties must still match.
    expected.Height = -16;
    EXPECT_EQ(dialog->WorkNumberFont, expected);
    EXPECT_EQ(dialog->Pan->fontSpec(), expected);
    expected = form->HighlightFont;
    expected.Height = -16;
    EXPECT_EQ(dialog->WorkHighlightFont, expected);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(SettingsDialog, HintModesPastTheLastItemShowAndStoreTheLastItem)
{
    openWithStored([](platform::Registry& r) {
        // 7 lies past the end of both lists. It becomes 4 in the list of five items and 3 in the
        // list of four, and OK then writes these back in place of the 7.
        r.WriteInteger("PictShowNum", 7);
        r.WriteInteger("PictShowPart", 7);
    });
    EXPECT_EQ(dialog->ShowNum->ItemIndex(), 4); // "Никогда"
    EXPECT_EQ(dialog->ShowImPart->ItemIndex(), 3);
    clickOn(dialog->Ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form->PictShowNum, 4);
    EXPECT_EQ(form->PictShowPart, 3);
    const Values stored = valuesOf(kSettingsKey);
    EXPECT_EQ(stored.at("PictShowNum"), 4);
    EXPECT_EQ(stored.at("PictShowPart"), 3);
}

TEST_F(SettingsDialog, AnEdgeBelowTheListKeepsTheSamplesBevelAndIsStoredAsNoItem)
{
    // -5 matches no item. The list shows it as -1, nothing selected, and the sample's inner bevel
    // is then left as it was.
    openWithStored([](platform::Registry& r) { r.WriteInteger("sqinner", -5); });
    EXPECT_EQ(dialog->Inner->ItemIndex(), -1);
    for (QRadioButton* button : dialog->Inner->findChildren<QRadioButton*>())
        EXPECT_FALSE(button->isChecked());
    // The board was built without an inner bevel code it knows: the panel's own stays.
    EXPECT_EQ(form->TilePanels[1]->bevelInner(), BevelCut::None);
    EXPECT_EQ(dialog->Pan->bevelInner(), BevelCut::Raised); // as the sample was made

    // A lowered inner edge chosen and cancelled: the next showing keeps it on the sample.
    pick(dialog->Inner, 1);
    EXPECT_EQ(dialog->Pan->bevelInner(), BevelCut::Lowered);
    clickOn(dialog->Cancel);
    open();
    EXPECT_EQ(dialog->Inner->ItemIndex(), -1);
    EXPECT_EQ(dialog->Pan->bevelInner(), BevelCut::Lowered);

    clickOn(dialog->Ok);
    // The tiles copy the sample's panel properties, so the Lowered edge it still carries reaches
    // them. The field and the store take the list's index instead, which is why -1 replaces the
    // stored -5.
    EXPECT_EQ(tileLooks(), all({BevelCut::Lowered, BevelCut::Raised, 1, BorderStyle::None, 1}));
    EXPECT_EQ(form->sqinner, -1);
    EXPECT_EQ(valuesOf(kSettingsKey).at("sqinner"), -1);
}

TEST_F(SettingsDialog, TheBorderWidthCountsWithoutABorder)
{
    open();
    EXPECT_FALSE(dialog->BordSt->Checked());
    EXPECT_FALSE(dialog->BordWid->isEnabled());
    EXPECT_FALSE(dialog->BordWidLb->isEnabled());
    // The edit is disabled while there is no border, so the text is set from code and not typed.
    dialog->BordWid->setText(QStringLiteral("6")); // any change of the text refreshes the sample
    EXPECT_EQ(sample(), (Look{BevelCut::Raised, BevelCut::Raised, 1, BorderStyle::None, 6}));

    clickOn(dialog->BordSt);
    EXPECT_TRUE(dialog->BordWid->isEnabled());
    EXPECT_TRUE(dialog->BordWidLb->isEnabled());
    EXPECT_EQ(dialog->Pan->borderStyle(), BorderStyle::Single);
    clickOn(dialog->BordSt);
    EXPECT_FALSE(dialog->BordWid->isEnabled());
    EXPECT_FALSE(dialog->BordWidLb->isEnabled());

    // The border is off again after the second click, but the width stays 6 and is still handed to
    // the tiles, the field and the store.
    clickOn(dialog->Ok);
    EXPECT_EQ(tileLooks(), all({BevelCut::Raised, BevelCut::Raised, 1, BorderStyle::None, 6}));
    EXPECT_FALSE(form->sqbordst);
    EXPECT_EQ(form->sqbordwidth, 6);
    const Values stored = valuesOf(kSettingsKey);
    EXPECT_EQ(stored.at("sqbordst"), 0);
    EXPECT_EQ(stored.at("sqbordwidth"), 6);
}

TEST_F(SettingsDialog, TheSampleFollowsEveryChangeAndOkGivesItToTheTilesAndTheStore)
{
    form->New->Click(); // a game runs: its level stays what it was
    const int level = form->Level;
    open();
    pick(dialog->Outer, 1);
    pick(dialog->Inner, 2);
    retype(dialog->BWidth, QStringLiteral("3"));
    clickOn(dialog->BordSt);
    // This has to follow the click on BordSt: until the border is switched on, the width edit is
    // disabled and cannot take the focus.
    retype(dialog->BordWid, QStringLiteral("2"));
    clickOn(dialog->SqSlow);
    const Look chosen{BevelCut::None, BevelCut::Lowered, 3, BorderStyle::Single, 2};
    EXPECT_EQ(sample(), chosen);
    // Nothing reaches the board or the store before OK.
    EXPECT_EQ(tileLooks(), all({BevelCut::Raised, BevelCut::Raised, 1, BorderStyle::None, 1}));
    EXPECT_EQ(valuesOf(kSettingsKey).at("sqouter"), 0);
    // The hint lists are on the second page, and pick clicks at a place in the window, so the page
    // has to be in front first.
    dialog->PageControl1->setActivePage(dialog->TabSheet2);
    pick(dialog->ShowNum, 4);
    pick(dialog->ShowImPart, 2);

    // Return presses the default button, OK, because the focus is on a radio button and not on
    // another push button.
    key(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tileLooks(), all(chosen));
    EXPECT_EQ(form->sqouter, 1);
    EXPECT_EQ(form->sqinner, 2);
    EXPECT_EQ(form->sqbwidth, 3);
    EXPECT_TRUE(form->sqbordst);
    EXPECT_EQ(form->sqbordwidth, 2);
    EXPECT_FALSE(form->slowly);
    EXPECT_EQ(form->PictShowNum, 4);
    EXPECT_EQ(form->PictShowPart, 2);
    EXPECT_EQ(form->Level, level);
    // The whole key is compared, so a value too many fails as well as a wrong one. Booleans are
    // stored as 1 and 0.
    EXPECT_EQ(valuesOf(kSettingsKey), (Values{{"PictShowNum", 4}, {"PictShowPart", 2}, {"sqinner", 2},
                                              {"sqouter", 1}, {"sqbwidth", 3}, {"sqbordst", 1},
                                              {"sqbordwidth", 2}, {"slowly", 0}}));
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(SettingsDialog, WidthsOfZeroOrLessDrawNoEdgeAndAreStoredAsGiven)
{
    open();
    clickOn(dialog->BordSt);
    const QColor face = platform::toQColor(platform::clBtnFace);
    // The light colour marks the top left of a raised bevel. With a width of 1 the probed pixel
    // has it, and with no bevel drawn the pixel has the plain face colour.
    const QColor light = platform::toQColor(platform::clBtnHighlight);
    // Just inside the single-line frame: the outer bevel's first ring, if there is one.
    auto ringColour = [&] { return dialog->Pan->grab().toImage().pixelColor(1, 1); };
    EXPECT_EQ(ringColour(), light);
    // The last border width is the lowest 32-bit integer. It has no positive counterpart, so
    // arithmetic that negates it would overflow.
    const struct { const char* bevel; const char* border; } cases[] = {{"0", "0"}, {"-3", "-7"}, {"0", "-2147483648"}};
    for (const auto& c : cases) {
        // Set as a whole because typing "-3" would pass through "-", which is not a number and
        // would record an error.
        dialog->BWidth->setText(QString::fromLatin1(c.bevel)); // pasted
        dialog->BordWid->setText(QString::fromLatin1(c.border));
        EXPECT_EQ(ringColour(), face) << c.bevel << " " << c.border;
    }
    // Wider than the tile: all edge, and nothing drawn outside it.
    retype(dialog->BWidth, QStringLiteral("1000"));
    EXPECT_EQ(dialog->Pan->grab().size(), QSize(50, 50));

    dialog->BWidth->setText(QStringLiteral("-3"));
    retype(dialog->BordWid, QStringLiteral("0"));
    EXPECT_TRUE(errors().isEmpty());
    clickOn(dialog->Ok);
    EXPECT_EQ(tileLooks(), all({BevelCut::Raised, BevelCut::Raised, -3, BorderStyle::Single, 0}));
    const Values stored = valuesOf(kSettingsKey);
    EXPECT_EQ(stored.at("sqbwidth"), -3);
    EXPECT_EQ(stored.at("sqbordwidth"), 0);
    // Grabbing a tile makes it paint, so the drawing code runs on a real tile with bevel width -3
    // and not only on the sample.
    EXPECT_FALSE(form->TilePanels[5]->grab().isNull());
}

TEST_F(SettingsDialog, ABadNumberWhileTypingStopsTheRefreshAtThatEdit)
{
    // A refresh works in a fixed order: both bevels, the bevel width, the border style together
    // with enabling its width edit, and last the border width. A bad number ends it at that step,
    // and the steps already done stay.
    open();
    // A bad bevel width: the new bevels show, the rest of the sample stays.
    const Look before = sample();
    pick(dialog->Outer, 1);
    dialog->BWidth->setText(QStringLiteral("2x")); // pasted: one change
    EXPECT_EQ(errors().last(), QStringLiteral("'2x' is not a valid integer value"));
    EXPECT_EQ(dialog->Pan->bevelOuter(), BevelCut::Lowered);
    // The box becomes checked, but the refresh it starts stops at "2x", before the border step.
    // The sample thus keeps its old border style and the width edit stays disabled.
    dialog->BordSt->setChecked(true);
    platform::Application::clearRecorded();
    pick(dialog->Inner, 2); // refreshes: new inner bevel, then stops at "2x"
    EXPECT_EQ(errors(), QStringList{"'2x' is not a valid integer value"});
    EXPECT_EQ(sample(), (Look{BevelCut::None, BevelCut::Lowered, before.bevelWidth, before.border, before.borderWidth}));
    EXPECT_FALSE(dialog->BordWid->isEnabled());
    EXPECT_FALSE(dialog->BordWidLb->isEnabled());

    // An emptied edit is as bad; a bad border width leaves only the border width.
    retype(dialog->BWidth, QStringLiteral("4"));
    platform::Application::clearRecorded();
    // The edit can take the focus by now: the valid 4 let a whole refresh through, which applied
    // the border checked earlier and enabled this edit.
    dialog->BordWid->setFocus();
    dialog->BordWid->selectAll();
    QTest::keyClick(dialog->BordWid, Qt::Key_Delete);
    EXPECT_EQ(errors(), QStringList{"'' is not a valid integer value"});
    EXPECT_EQ(sample(), (Look{BevelCut::None, BevelCut::Lowered, 4, BorderStyle::Single, before.borderWidth}));
    EXPECT_TRUE(dialog->BordWid->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDialog, ABadNumberAtOkAppliesFontsHintsAndLookButStoresNoLook)
{
    // Pointers to members name the edit without needing a dialog, so each round can look it up in
    // the dialog that is current by then.
    const struct {
        platform::Edit* TSettings::*edit;
        const char* text;
    } cases[] = {{&TSettings::BWidth, "1q"}, {&TSettings::BordWid, "  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        open();
        platform::Edit* bad = dialog->*c.edit;
        pick(dialog->Outer, 1);
        // The border goes on in both rounds, since the second one types into BordWid, which is
        // disabled without it.
        clickOn(dialog->BordSt);
        clickOn(dialog->SqSlow);
        dialog->WorkNumberFont.Italic = true;
        dialog->ShowNum->setItemIndex(3);
        // Taken before the bad text, which leaves the look alone. "1q" passes through "1", the
        // width already shown, and then stops the refresh; the first blank is already no number.
        const Look shown = sample();
        retype(bad, QString::fromLatin1(c.text));
        platform::Application::clearRecorded();

        clickOn(dialog->Ok);
        EXPECT_EQ(errors(), QStringList{QStringLiteral("'%1' is not a valid integer value").arg(c.text)});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(form->isEnabled());
        // Steps up to the tiles are done: fonts and hint modes applied and stored, the
        // tiles have the sample's look.
        EXPECT_TRUE(form->NumberFont.Italic);
        EXPECT_TRUE(form->TilePanels[3]->fontSpec().Italic); // Check has run
        EXPECT_EQ(valuesOf(kFont1Key).at("fsItalic"), 1);
        EXPECT_EQ(form->PictShowNum, 3);
        EXPECT_EQ(valuesOf(kSettingsKey).at("PictShowNum"), 3);
        EXPECT_EQ(tileLooks(), all(shown));
        // None of the six values is stored; the fields up to the bad edit are set.
        EXPECT_EQ(form->sqouter, 1);
        // The box was clicked off, yet the field is still true in both rounds, so it is set only
        // after both edits have been read.
        EXPECT_TRUE(form->slowly);
        EXPECT_EQ(valuesOf(kSettingsKey), (Values{{"PictShowNum", 3}, {"PictShowPart", 0}, {"sqinner", 0},
                                                  {"sqouter", 0}, {"sqbwidth", 1}, {"sqbordst", 0},
                                                  {"sqbordwidth", 1}, {"slowly", 1}}));
        clickOn(dialog->Cancel);
        EXPECT_TRUE(form->isEnabled());
        // Cancel does not take back what the failed OK had already applied, so the board's fields
        // are reset by hand before the next round.
        form->sqouter = 0;
        form->PictShowNum = 0;
        form->NumberFont.Italic = false;
    }
}

TEST_F(SettingsDialog, ShowingAgainAfterABadNumberStartsCleanFromTheBoard)
{
    open();
    retype(dialog->BordWid, QStringLiteral("z"));
    retype(dialog->BWidth, QStringLiteral("y"));
    clickOn(dialog->Cancel);
    // Errors from the typing are dropped here, so an empty list below speaks for the second
    // showing alone.
    platform::Application::clearRecorded();
    open();
    EXPECT_TRUE(errors().isEmpty());
    EXPECT_EQ(dialog->BWidth->Text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->BordWid->Text(), QStringLiteral("1"));
    EXPECT_EQ(sample(), (Look{BevelCut::Raised, BevelCut::Raised, 1, BorderStyle::None, 1}));
}

TEST_F(SettingsDialog, CancellingTheFontDialogKeepsTheWorkingFont)
{
    open();
    int runs = 0;
    // The hook takes the place of the modal font dialog. Its result is the player's answer: true
    // for OK, false for Cancel.
    platform::FontDialog::executeHookForTests() = [&](platform::FontDialog* fontDialog) {
        ++runs;
        platform::Font changed = fontDialog->Font();
        changed.Name = QStringLiteral("DejaVu Serif"); // what the player chose before cancelling
        return false;
    };
    const platform::Font number = dialog->WorkNumberFont;
    const platform::Font highlight = dialog->WorkHighlightFont;
    clickOn(dialog->Font1);
    clickOn(dialog->Font2);
    // Without this count the test would also pass if the buttons never opened the font dialog.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialog->WorkNumberFont, number);
    EXPECT_EQ(dialog->WorkHighlightFont, highlight);
    EXPECT_EQ(dialog->Pan->fontSpec(), number);
}

TEST_F(SettingsDialog, FontsFollowTheChoiceButNeverChangeTheBoardsHeights)
{
    form->HighlightFont.Height = -23; // as a picture style sets it
    open();
    std::vector<platform::Font> given;
    platform::FontDialog::executeHookForTests() = [&](platform::FontDialog* fontDialog) {
        // Recording comes first, so the size tells which button was pressed: 1 during the Font1
        // run, 2 during the Font2 run.
        given.push_back(fontDialog->Font());
        platform::Font chosen = fontDialog->Font();
        chosen.Name = given.size() == 1 ? QStringLiteral("DejaVu Serif") : QStringLiteral("Liberation Mono");
        // A height that neither font has on the board. After OK the number font must still have
        // -16 and the highlight font -23.
        chosen.Height = 40;
        chosen.Color = 0x000000FF;
        chosen.Bold = true;
        chosen.Underline = given.size() == 2;
        chosen.Charset = platform::RUSSIAN_CHARSET;
        chosen.Pitch = 2;
        fontDialog->setFont(chosen);
        return true;
    };
    clickOn(dialog->Font1);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].Name, QStringLiteral("Arial"));
    EXPECT_EQ(given[0].Height, -16);
    EXPECT_EQ(dialog->Pan->fontSpec().Name, QStringLiteral("DejaVu Serif")); // shown at once
    clickOn(dialog->Font2);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].Color, platform::clBlue); // the highlight font goes in
    EXPECT_EQ(dialog->Pan->fontSpec().Name, QStringLiteral("DejaVu Serif")); // not the highlight
    moveOver(dialog->Pan);
    EXPECT_EQ(dialog->Pan->fontSpec().Name, QStringLiteral("Liberation Mono"));

    clickOn(dialog->Ok);
    EXPECT_EQ(form->NumberFont.Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form->NumberFont.Height, -16);
    EXPECT_TRUE(form->NumberFont.Bold);
    EXPECT_EQ(form->NumberFont.Charset, platform::RUSSIAN_CHARSET);
    EXPECT_EQ(form->NumberFont.Pitch, 2);
    EXPECT_EQ(form->HighlightFont.Name, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(form->HighlightFont.Height, -23);
    EXPECT_TRUE(form->HighlightFont.Underline);
    EXPECT_EQ(form->TilePanels[9]->fontSpec(), form->NumberFont);
    // Only these six values are kept under the key. Height, charset and pitch were chosen too, but
    // are not among them.
    EXPECT_EQ(valuesOf(kFont1Key), (Values{{"Name", "DejaVu Serif"}, {"Color", 0x000000FF}, {"fsBold", 1},
                                           {"fsItalic", 0}, {"fsUnderline", 0}, {"fsStrikeOut", 0}}));
    EXPECT_EQ(valuesOf(kFont2Key).at("Name"), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(valuesOf(kFont2Key).at("fsUnderline"), 1);

    // The next showing brings the sample back to its own height.
    open();
    EXPECT_EQ(dialog->WorkHighlightFont.Height, -16);
    EXPECT_EQ(dialog->Pan->fontSpec().Height, -16);
}

TEST_F(SettingsDialog, CancelDropsEveryChange)
{
    form->New->Click();
    // The expected state is taken once, before the first opening. Every way of closing is compared
    // with it, so a change leaking from one round would also show in the next.
    const std::vector<Look> tiles = tileLooks();
    const Values settingsBefore = valuesOf(kSettingsKey);
    const Values font1Before = valuesOf(kFont1Key);
    const platform::Font numberFont = form->NumberFont;

    const std::function<void()> closers[] = {
        [&] { clickOn(dialog->Cancel); },
        [&] { key(Qt::Key_Escape); },
        [&] { dialog->close(); }, // the close box
        [&] {
            dialog->Cancel->setFocus(); // Enter presses the focused button
            // The focused Cancel button takes Return here, although OK is the default button.
            key(Qt::Key_Return);
        },
    };
    for (const auto& closeDialog : closers) {
        open();
        platform::FontDialog::executeHookForTests() = [](platform::FontDialog* fontDialog) {
            platform::Font chosen = fontDialog->Font();
            chosen.Name = QStringLiteral("DejaVu Serif");
            fontDialog->setFont(chosen);
            return true;
        };
        clickOn(dialog->Font1);
        pick(dialog->Outer, 2);
        retype(dialog->BWidth, QStringLiteral("5"));
        clickOn(dialog->SqSlow);
        // Set from code because the list is on the second page, which this round does not bring to
        // the front.
        dialog->ShowImPart->setItemIndex(2);
        closeDialog();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(tileLooks(), tiles);
        EXPECT_EQ(form->NumberFont, numberFont);
        EXPECT_EQ(form->sqouter, 0);
        EXPECT_EQ(form->sqbwidth, 1);
        EXPECT_TRUE(form->slowly);
        EXPECT_EQ(form->PictShowPart, 0);
        EXPECT_EQ(valuesOf(kSettingsKey), settingsBefore);
        EXPECT_EQ(valuesOf(kFont1Key), font1Before);
    }
    // The next opening shows the stored state again.
    open();
    EXPECT_EQ(dialog->Outer->ItemIndex(), 0);
    EXPECT_EQ(dialog->BWidth->Text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog->SqSlow->Checked());
    EXPECT_EQ(dialog->ShowImPart->ItemIndex(), 0);
    EXPECT_EQ(dialog->WorkNumberFont.Name, QStringLiteral("Arial"));
}

TEST_F(SettingsDialog, TheSampleShowsTheHighlightFontOnlyWhileTheMouseIsOverIt)
{
    open();
    const platform::Font number = dialog->WorkNumberFont;
    const platform::Font highlight = dialog->WorkHighlightFont;
    // If the two fonts were equal, every check below would pass without showing anything.
    ASSERT_NE(number, highlight);
    auto panFont = [&] { return dialog->Pan->fontSpec(); };

    // Back onto a control that shows the number font again...
    QWidget* const restoring[] = {dialog->GroupBox1, dialog->Ok, dialog->Cancel, dialog->TabSheet1,
                                  dialog->PageControl1->tabBar()};
    for (QWidget* w : restoring) {
        moveOver(dialog->Pan);
        EXPECT_EQ(panFont(), highlight);
        // These two centres are covered by children. The group box's centre, (188, 104), lies on
        // the Inner list at 128 to 240 by 24 to 120, which would leave the highlight font showing.
        if (w == dialog->TabSheet1)
            moveOver(w, {200, 250}); // below the check box
        else if (w == dialog->GroupBox1)
            moveOver(w, {300, 120}); // between the lists and the sample
        else
            moveOver(w);
        EXPECT_EQ(panFont(), number) << w->objectName().toStdString();
    }
    // ...or onto one without a mouse-move handler, which leaves it.
    QWidget* const keeping[] = {dialog->Inner,  dialog->Outer->button(1), dialog->BWidth, dialog->BordSt,
                                dialog->Font1,  dialog->Label1,           dialog->SqSlow, dialog->Panel2};
    for (QWidget* w : keeping) {
        moveOver(dialog->Pan);
        // The centre of the panel, (198, 20), lies on the OK button, which restores the number
        // font. (40, 20) is bare panel to the left of it.
        moveOver(w, w == dialog->Panel2 ? QPoint(40, 20) : QPoint(-1, -1));
        EXPECT_EQ(panFont(), highlight) << w->objectName().toStdString();
    }
}

TEST_F(SettingsDialog, TheBoardWaitsWhileTheDialogShowsAndTheClockStaysHidden)
{
    form->New->Click();
    ASSERT_TRUE(chasi->isVisible());
    ASSERT_TRUE(chasi->Timer1->Enabled());
    open();
    EXPECT_FALSE(form->isEnabled());
    EXPECT_FALSE(chasi->isVisible());
    EXPECT_FALSE(chasi->Timer1->Enabled());
    // No click on the board is handled: no slide and no beep.
    const core::TilePositions before = positions();
    // All fifteen are tried because at least one tile is always next to the gap: if clicks were
    // handled, something would slide.
    for (int n = 1; n <= 15; ++n)
        clickTile(n);
    EXPECT_EQ(positions(), before);
    EXPECT_TRUE(beeps().empty());

    clickOn(dialog->Ok);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(chasi->isVisible());
    open();
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(chasi->isVisible());
    // Stops at the first slide, which is enough to show that the board takes clicks again.
    for (int n = 1; n <= 15 && positions() == before; ++n)
        clickTile(n);
    EXPECT_NE(positions(), before);
}

// The window manager hands the board the focus (a click on it, or a box above the
// dialog closing): the dialog takes it back, to the control that had it, and the
// board's close box does not end the game under the dialog.
TEST_F(SettingsDialog, TheBoardNeitherKeepsTheKeyboardNorClosesWhileTheDialogShows)
{
    open();
    // The focus is put on one particular edit, so the check below shows that this very control
    // gets it back and not just the dialog's window.
    dialog->BWidth->setFocus();
    // Activation is up to the window system and arrives later, so it is waited for and not read at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog; }));

    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog; }));
    EXPECT_EQ(QApplication::focusWidget(), dialog->BWidth);

    // The close box, as the window manager asks for it.
    EXPECT_FALSE(form->windowHandle()->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(dialog->isVisible());

    // Closed, the dialog leaves the board free again: its close box is its own.
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
    EXPECT_TRUE(form->windowHandle()->close());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SettingsDialog, TheSessionsEndClosesTheBoardUnderTheDialog)
{
    open();
    // Unlike the close box, which the board refuses while the dialog is up, this call closes it
    // even then.
    form->closeRegardless();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SettingsDialog, NewHintModesShowOnTheBoardAtOnce)
{
    // No game is started, so the tiles are still in their own places. Picture mode 2 therefore
    // shows the parts on all of them, while number mode 4 hides every label.
    form->Style = app::StylePicture; // as a loaded picture leaves it
    form->Check();
    for (int n = 1; n <= 15; ++n)
        ASSERT_TRUE(form->TileLabels[n]->isVisible());
    open();
    dialog->PageControl1->setActivePage(dialog->TabSheet2);
    pick(dialog->ShowNum, 4);
    pick(dialog->ShowImPart, 2);
    clickOn(dialog->Ok);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_FALSE(form->TileLabels[n]->isVisible()) << n; // never
        EXPECT_TRUE(form->TileImages[n]->isVisible()) << n;  // in place
    }
}

TEST_F(SettingsDialog, TabMovesThroughTheControlsInTheOrderOfTheLayout)
{
    open();
    // A known starting point: the list below begins at the tab bar, whichever control the opening
    // gave the focus to.
    dialog->PageControl1->tabBar()->setFocus();
    std::vector<QWidget*> order;
    // There are ten stops, and two more steps show that Tab wraps round to the start. BordWid is
    // not among them because it is disabled without a border, and each radio group is a single
    // stop at its selected item.
    for (int i = 0; i < 12; ++i) {
        order.push_back(QApplication::focusWidget());
        key(Qt::Key_Tab);
    }
    const std::vector<QWidget*> expected{
        dialog->PageControl1->tabBar(), dialog->Outer->button(0), dialog->Inner->button(0), dialog->BWidth,
        dialog->BordSt, dialog->Font1, dialog->Font2, dialog->SqSlow, dialog->Ok, dialog->Cancel,
        dialog->PageControl1->tabBar(), dialog->Outer->button(0)};
    // Builds the failure message only. The class name is added to tell controls apart, and a null
    // entry, meaning that nothing had the focus, is printed as "none".
    auto names = [](const std::vector<QWidget*>& ws) {
        QStringList list;
        for (QWidget* w : ws)
            list << (w ? w->objectName() + "/" + w->metaObject()->className() : QStringLiteral("none"));
        return list.join(", ").toStdString();
    };
    EXPECT_EQ(order, expected) << names(order);
}
