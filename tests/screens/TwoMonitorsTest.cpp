// Two monitors, the primary one on the right at x = 1024: "the screen" of every
// placement is the primary monitor, wherever it lies.
#include "GameFixture.h"

#include "app/Windows.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/Moved.h"
#include "settings/SettingsDialog.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QRect kPrimary(1024, 0, 1024, 768);

QPoint centredOnPrimary(const platform::Form* window)
{
    return kPrimary.topLeft() + QPoint((1024 - window->Width()) / 2, (768 - window->Height()) / 2);
}

} // namespace

class TwoMonitors : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kPrimary);
        GameFixture::SetUp();
    }
};

TEST_F(TwoMonitors, EveryWindowIsCentredOnThePrimaryAndTheClockSitsAtItsTopRight)
{
    EXPECT_EQ(platform::Screen::Rect(), kPrimary);
    EXPECT_EQ(form->outerPos(), centredOnPrimary(form));

    form->New->Click();
    ASSERT_TRUE(chasi->isVisible());
    EXPECT_EQ(chasi->outerPos(), QPoint(2048 - chasi->Width(), 0));

    form->Nastr->Click();
    ASSERT_TRUE(app::Settings->isVisible());
    EXPECT_EQ(app::Settings->outerPos(), centredOnPrimary(app::Settings));
    app::Settings->CancelClick();

    form->Chemp->Click();
    ASSERT_TRUE(app::Chempions->isVisible());
    EXPECT_EQ(app::Chempions->outerPos(), centredOnPrimary(app::Chempions));
    app::Chempions->hide();

    platform::Form::modalHookForTests() = [](platform::Form* dialog) {
        EXPECT_EQ(dialog->outerPos(), centredOnPrimary(dialog));
    };
    app::InBox->ShowModal();
}

TEST_F(TwoMonitors, ThePictureIsSizedForThePrimaryAndCentredOnIt)
{
    form->ApplyPicture(savePicture(QStringLiteral("wide.bmp"), QImage(1600, 400, QImage::Format_RGB32)));
    ASSERT_EQ(form->Style, core::StylePicture);
    // Sized for a 1024-pixel screen, not for the 2048 pixels of both monitors.
    EXPECT_LE(form->ClientWidth(), 1024);
    EXPECT_EQ(form->outerPos(), centredOnPrimary(form));
}

TEST_F(TwoMonitors, TheDesktopBoardCoversThePrimaryWithItsPicture)
{
    QImage screen(1024, 768, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    platform::Screen::setSnapshotForTests([&] { return screen; });
    form->DesctClick(form->Desct);
    platform::Screen::setSnapshotForTests(nullptr);
    ASSERT_EQ(form->Style, core::StyleDesktop);
    EXPECT_EQ(form->outerPos(), kPrimary.topLeft() - QPoint(4, 4));
    EXPECT_EQ(form->ClientWidth(), 1032);
}

TEST_F(TwoMonitors, TheFlyingTilesBounceInsideThePrimary)
{
    form->StMov->setInterval(24 * 3600 * 1000);
    form->LaunchVictoryFlight();
    ASSERT_TRUE(form->StMov->Enabled());
    QRect reached;
    for (int tick = 0; tick < 400; ++tick) {
        form->StMov->tick();
        for (int i = 1; i <= 15; ++i) {
            const records::TMoved* w = form->TileWindows[i];
            const QRect at(w->placedLeft(), w->placedTop(), w->Width(), w->Height());
            ASSERT_TRUE(kPrimary.contains(at)) << "tile " << i << " at tick " << tick;
            reached |= at;
        }
    }
    // They do reach the primary's edges, not the other monitor's.
    EXPECT_LT(reached.left(), kPrimary.left() + 30);
    EXPECT_GT(reached.right(), kPrimary.right() - 30);
    landFlight();
}

TEST_F(TwoMonitors, AWindowNoMonitorShowsComesBackOntoTheScreen)
{
    form->moveTo(5000, 5000);
    ASSERT_FALSE(platform::Screen::Shows(form->frameGeometry()));
    form->keepOnScreen();
    EXPECT_EQ(form->outerPos(), centredOnPrimary(form));
    // One that a monitor shows, even the other one, stays where the player put it.
    form->moveTo(100, 100);
    form->keepOnScreen();
    EXPECT_EQ(form->outerPos(), QPoint(100, 100));
}
