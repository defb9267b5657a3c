// "Просмотр": the whole picture for three seconds over the board's place.
#include "GameFixture.h"

#include "styles/Prev.h"

#include <QTemporaryDir>

class Preview : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dir_.filePath(QStringLiteral("p.bmp"));
        ASSERT_TRUE(picture.save(path));
        form->ApplyPicture(path);
        ASSERT_EQ(form->Style, core::StylePicture);
        prev = app::Prev;
        form->moveTo(300, 200);
    }
    void TearDown() override
    {
        prev->Timer1->setEnabled(false);
        GameFixture::TearDown();
    }

    QTemporaryDir dir_;
    styles::TPrev* prev = nullptr;
};

TEST_F(Preview, ShowsOverTheBoardAndGivesItBackAfterTheTimer)
{
    form->PrevievClick(form->Previev);
    EXPECT_EQ(prev->outerPos(), QPoint(300, 200));
    EXPECT_TRUE(prev->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prev->Timer1->Enabled());
    EXPECT_EQ(prev->Timer1->Interval(), 3000);

    prev->moveTo(10, 10); // dragged by the player meanwhile
    prev->Timer1->tick();
    EXPECT_FALSE(prev->Timer1->Enabled());
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->outerPos(), QPoint(10, 10));
}

TEST_F(Preview, AClickOnThePictureEndsItAtOnceButTheTimerRunsOn)
{
    form->PrevievClick(form->Previev);
    prev->setCaption(QStringLiteral("x"));
    QTest::mouseClick(prev->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(prev->caption(), QStringLiteral("Просмотр"));
    EXPECT_TRUE(prev->Timer1->Enabled());

    prev->Timer1->tick(); // only moves the board to where the preview was
    EXPECT_EQ(form->outerPos(), QPoint(300, 200));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(prev->isVisible());
}

TEST_F(Preview, ClosingThePreviewBringsTheBoardBack)
{
    form->PrevievClick(form->Previev);
    prev->close();
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(prev->Timer1->Enabled());
}

TEST_F(Preview, OutsideThePictureStyleOnlyThePlaceChanges)
{
    form->Style = core::StyleStandard;
    form->PrevievClick(form->Previev);
    EXPECT_EQ(prev->outerPos(), QPoint(300, 200));
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(prev->Timer1->Enabled());
}
