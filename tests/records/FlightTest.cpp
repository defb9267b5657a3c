// The victory flight: the tiles leave the board for windows of their own, fly, come
// home on a click and are put back into the board.
#include "RecordsFixture.h"

#include "records/Moved.h"
#include "styles/Prev.h"

#include <memory>

namespace {

// A random source that hands out `values` over and over.
core::RandomSource cycling(std::vector<double> values)
{
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return values[(*next)++ % values.size()]; };
}

} // namespace

class Flight : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // The tests tick the timers themselves: their own ticks never come between.
        form->StMov->setInterval(kNever);
        form->EndMov->setInterval(kNever);
    }
    static constexpr int kNever = 24 * 3600 * 1000;

    // The board's client area on the screen, where the tiles stand.
    QPoint boardOrigin() const { return form->Board->client()->mapToGlobal(QPoint(0, 0)); }
    QPoint windowAt(int i) const { return form->TileWindows[i]->geometry().topLeft(); }
    records::TMoved* window(int i) const { return form->TileWindows[i]; }

    // Wins a game with the clock hidden, so no name is asked.
    void winQuietly()
    {
        prepareWin(1, QStringLiteral("00:00:09"), 5);
        chasi->hide();
        solve();
    }
    void clickWindow(int i, QPoint at = {10, 10})
    {
        QTest::mouseClick(window(i)->windowHandle(), Qt::LeftButton, {}, at);
    }
    void runReturn()
    {
        while (form->EndMov->Enabled())
            form->EndMov->tick();
    }
};

TEST_F(Flight, LaunchPutsEveryTileInItsOwnWindowOnItsPlace)
{
    form->moveTo(100, 60);
    std::array<QPoint, 16> before{};
    prepareWin(1, QStringLiteral("00:00:09"), 5);
    chasi->hide();
    // Tile 15 will slide back to its home; the others stand where they are.
    for (int i = 1; i <= 15; ++i)
        before[i] = form->TilePanels[i]->mapToGlobal(QPoint(0, 0));
    before[15] = boardOrigin() + QPoint(102, 152);
    const std::vector<double> draws{0.0, 0.999, 0.5, 0.25, 0.75, 0.1};
    platform::Random::setSourceForTests(cycling(draws));
    solve();

    const core::RandomSource replay = cycling(draws);
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        records::TMoved* w = window(i);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(windowAt(i), before[i]);
        EXPECT_EQ(w->size(), QSize(50, 50));
        EXPECT_EQ(form->TilePanels[i]->parentWidget(), w);
        EXPECT_EQ(form->TilePanels[i]->pos(), QPoint(0, 0));
        EXPECT_TRUE(form->TilePanels[i]->isVisible());
        EXPECT_EQ(form->TilePanels[i]->Popup, nullptr);
        EXPECT_FALSE(form->TilePanels[i]->OnMouseMove);
        EXPECT_EQ(form->TileLabels[i]->Popup, nullptr);
        EXPECT_EQ(form->TileImages[i]->Popup, nullptr);
        EXPECT_EQ(app::FlightVelocity[i], core::flightVelocity(replay));
    }
    EXPECT_TRUE(form->StMov->Enabled());
    EXPECT_FALSE(form->EndMov->Enabled());
    EXPECT_EQ(form->Board->Popup, nullptr);
    EXPECT_FALSE(form->Board->OnMouseMove);
    EXPECT_TRUE(form->isVisible()); // the standard style keeps the main window
    EXPECT_FALSE(form->stayOnTop());
    // One beep for the win; the glide home has its own.
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_ICONWARNING});
}

TEST_F(Flight, WindowsAreFramelessOnTopAndNeverTakeTheFocus)
{
    winQuietly();
    for (int i = 1; i <= 15; ++i) {
        const Qt::WindowFlags flags = window(i)->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool); // off the taskbar and the switcher
        // Qt's offscreen screen activates every window it shows; the X server does not.
        EXPECT_TRUE(window(i)->testAttribute(Qt::WA_ShowWithoutActivating));
    }
}

TEST_F(Flight, EachTickMovesEveryWindowOnceAndBouncesOffTheEdges)
{
    winQuietly();
    for (int i = 1; i <= 15; ++i) {
        window(i)->place(300 + i, 300 + i);
        app::FlightVelocity[i] = {i - 8, 8 - i};
    }
    app::FlightVelocity[3] = {0, 0};
    window(5)->place(5, 300);
    app::FlightVelocity[5] = {-20, 0};
    window(6)->place(1000, 740); // beyond the right and bottom edges
    app::FlightVelocity[6] = {6, -4};
    // The start tile (0.5 -> 8), then fifteen colours.
    std::vector<double> draws{0.5};
    for (int i = 1; i <= 15; ++i)
        draws.push_back(i / 16.0);
    platform::Random::setSourceForTests(cycling(draws));
    form->StMov->tick();

    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        if (i == 3 || i == 5 || i == 6)
            continue;
        EXPECT_EQ(windowAt(i), QPoint(300 + i + i - 8, 300 + i + 8 - i));
        // Colours go to tiles 1..15 in order while the windows move from 8 on.
        const auto colour = static_cast<platform::TColor>(static_cast<int>(i / 16.0 * 50331675) - 28);
        EXPECT_EQ(form->TilePanels[i]->fontSpec().Color, colour);
        EXPECT_EQ(form->TileLabels[i]->fontSpec().Color, colour); // the label follows its panel
    }
    EXPECT_EQ(windowAt(3), QPoint(303, 303));
    EXPECT_EQ(windowAt(5), QPoint(25, 300));
    EXPECT_EQ(app::FlightVelocity[5], (core::Velocity{20, 0}));
    EXPECT_EQ(windowAt(6), QPoint(994, 744));

    for (int tick = 0; tick < 5; ++tick)
        form->StMov->tick();
    EXPECT_EQ(windowAt(3), QPoint(303, 303)); // a still tile stays where it started
    EXPECT_EQ(windowAt(6), QPoint(1000, 740)); // and one beyond the edges shakes in place
}

TEST_F(Flight, AClickStartsTheGlideHomeAndAClickDuringItDoesNothing)
{
    form->NumberFont.Color = 0x000080FF; // the glide ends on it, whatever the flight showed
    winQuietly();
    for (int tick = 0; tick < 3; ++tick)
        form->StMov->tick();

    clickWindow(7);
    EXPECT_FALSE(form->StMov->Enabled());
    EXPECT_TRUE(form->EndMov->Enabled());
    EXPECT_EQ(app::ReturnStep, 1);

    form->EndMov->tick();
    const QPoint afterOneTick = windowAt(4);
    clickWindow(4);
    clickWindow(4, {1, 1});
    EXPECT_EQ(app::ReturnStep, 2);
    EXPECT_FALSE(form->StMov->Enabled());
    EXPECT_EQ(windowAt(4), afterOneTick);

    for (int tick = 2; tick <= 9; ++tick)
        form->EndMov->tick();
    EXPECT_EQ(app::ReturnStep, 10);
    for (int i = 1; i <= 15; ++i) {
        const core::Pos home = core::homeOrigin(i, {50, 50});
        EXPECT_EQ(windowAt(i), boardOrigin() + QPoint(home.left, home.top)) << i;
        EXPECT_EQ(form->TilePanels[i]->fontSpec().Color, form->NumberFont.Color) << i;
    }
    EXPECT_EQ(beeps().size(), 1u);

    form->EndMov->tick();
    EXPECT_FALSE(form->EndMov->Enabled());
    EXPECT_FALSE(form->StMov->Enabled());
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(window(i)->isVisible());
        EXPECT_EQ(form->TilePanels[i]->parentWidget(), form->Board->client());
        EXPECT_TRUE(form->TilePanels[i]->isVisible());
        EXPECT_EQ(form->TilePanels[i]->size(), QSize(50, 50));
        EXPECT_EQ(form->TilePanels[i]->caption(), QString::number(i));
        EXPECT_EQ(form->TilePanels[i]->fontSpec(), form->NumberFont);
    }
    EXPECT_EQ(beeps(), (std::vector<unsigned>{platform::MB_ICONWARNING, platform::MB_ICONWARNING}));
}

TEST_F(Flight, AfterTheReturnTheBoardPlaysAsBefore)
{
    winQuietly();
    landFlight();
    const auto solved = positions();

    click(tileCentre(15) + QPoint(50, 0)); // the empty cell: the board takes no click
    EXPECT_EQ(positions(), solved);
    EXPECT_EQ(beeps().size(), 2u);
    EXPECT_FALSE(form->StMov->Enabled());

    hover(tileCentre(12)); // movable: shown in the highlight font
    EXPECT_EQ(form->TilePanels[12]->fontSpec(), form->HighlightFont);

    int popups = 0;
    platform::PopupMenu::popupHookForTests() = [&](platform::PopupMenu*) { ++popups; };
    click(tileCentre(3), Qt::RightButton);
    click(tileCentre(15) + QPoint(50, 0), Qt::RightButton);
    EXPECT_EQ(popups, 2);

    clickTile(12); // down into the empty cell
    EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));
    clickTile(1); // not in the empty cell's row or column
    EXPECT_EQ(beeps().back(), platform::MB_OK);
}

TEST_F(Flight, AClickOnTheBoardEndsTheFlightLikeAClickOnATile)
{
    winQuietly();
    click(QPoint(100, 100)); // where the tiles were
    EXPECT_FALSE(form->StMov->Enabled());
    EXPECT_TRUE(form->EndMov->Enabled());
    runReturn();
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
    EXPECT_EQ(form->Board->OnClick, nullptr);
}

TEST_F(Flight, DesktopStyleHidesTheMainWindowUntilTheTilesAreHome)
{
    form->Style = app::StyleDesktop;
    winQuietly();
    EXPECT_FALSE(form->isVisible());
    clickWindow(2);
    EXPECT_FALSE(form->isVisible());
    for (int tick = 1; tick <= 9; ++tick)
        form->EndMov->tick();
    EXPECT_FALSE(form->isVisible());
    form->EndMov->tick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
}

TEST_F(Flight, PictureStyleShowsTheWholePictureInTheBoardAndKeepsTheWindowOnTop)
{
    styles::TPrev* prev = app::Prev;
    platform::Image* picture = prev->PrevIm;
    QImage photo(204, 204, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    picture->setBitmap(photo);
    picture->resize(204, 204);
    int ownClicks = 0;
    picture->OnClick = [&](QObject*) { ++ownClicks; };
    form->Style = app::StylePicture;
    prev->show();

    winQuietly();
    EXPECT_FALSE(prev->isVisible());
    EXPECT_EQ(picture->parentWidget(), form->Board->client());
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 204, 204));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(form->stayOnTop());
    EXPECT_TRUE(form->isVisible());

    click(QPoint(60, 60)); // on the picture
    EXPECT_EQ(ownClicks, 0);
    EXPECT_TRUE(form->EndMov->Enabled());
    EXPECT_FALSE(form->stayOnTop()); // a normal window again as soon as the tiles turn home
    runReturn();

    EXPECT_EQ(picture->parentWidget(), prev);
    EXPECT_EQ(picture->pos(), QPoint(0, 0));
    EXPECT_FALSE(prev->isVisible());
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
    picture->OnClick(picture);
    EXPECT_EQ(ownClicks, 1); // its own click handler is back
}

TEST_F(Flight, FlightGoesOnWhileTheNameDialogIsOpen)
{
    form->StMov->setInterval(100); // the flight's own pace
    std::vector<QPoint> start, later;
    bool flying = false;
    answer = [&] {
        flying = form->StMov->Enabled();
        for (int i = 1; i <= 15; ++i) {
            app::FlightVelocity[i] = {3, 2};
            start.push_back(windowAt(i));
        }
        QTest::qWait(350); // the flight's own timer ticks behind the dialog
        for (int i = 1; i <= 15; ++i)
            later.push_back(windowAt(i));
        inBox->Edit1->setText(QStringLiteral("Оля"));
        inBox->BitBtn1->click();
    };
    win(1, QStringLiteral("00:00:09"), 5);

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].focus, inBox->BitBtn1); // the flying tiles took no focus
    EXPECT_TRUE(flying);
    ASSERT_EQ(later.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_NE(later[i], start[i]) << i + 1;
    EXPECT_TRUE(form->StMov->Enabled()); // still flying after the dialog
}
