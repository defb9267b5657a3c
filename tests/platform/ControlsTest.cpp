// The controls' semantics the game relies on.
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Widgets.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Window : ::testing::Test {
    void SetUp() override
    {
        Application::clearRecorded();
        form.setClientSize(200, 100);
        panel = new Panel(&form);
        panel->setGeometry(10, 10, 60, 40);
        panel->Tag = 7;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    Form form;
    Panel* panel = nullptr;
};

} // namespace

TEST_F(Window, AClickIsAPressAndAReleaseOnTheSameControl)
{
    std::vector<QObject*> senders;
    panel->OnClick = [&](QObject* sender) { senders.push_back(sender); };
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], panel);
    EXPECT_EQ(Control::of(senders[0])->Tag, 7);

    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(150, 80)); // released elsewhere
    EXPECT_EQ(senders.size(), 1u);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(Window, AnErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    int after = 0;
    panel->OnClick = [&](QObject*) {
        StrToInt(QStringLiteral("12a"));
        ++after;
    };
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Application::shownErrors(), QStringList{"'12a' is not a valid integer value"});
    EXPECT_EQ(StrToInt(QStringLiteral(" -15")), -15);
}

TEST_F(Window, ChildrenOfAPanelLieInsideItsBorder)
{
    auto* image = new Image(panel->client());
    image->setGeometry(1, 1, 10, 10);
    EXPECT_EQ(image->mapTo(panel, QPoint(0, 0)), QPoint(1, 1));
    panel->setBorderStyle(BorderStyle::Single);
    EXPECT_EQ(image->mapTo(panel, QPoint(0, 0)), QPoint(2, 2));
    panel->setSunkenEdge(true);
    EXPECT_EQ(image->mapTo(panel, QPoint(0, 0)), QPoint(3, 3));
}

TEST_F(Window, ALabelSizesItselfAndFollowsItsPanelsFont)
{
    Font small;
    small.Name = QStringLiteral("Arial");
    small.Height = -12;
    panel->setFontSpec(small);
    auto* label = new Label(panel->client());
    label->setCaption(QStringLiteral("15"));
    const QSize before = label->size();
    EXPECT_GT(before.width(), 0);
    Font large = small;
    large.Height = -30;
    panel->setFontSpec(large);
    EXPECT_EQ(label->fontSpec(), large);
    EXPECT_GT(label->width(), before.width());
    EXPECT_GT(label->height(), before.height());
    label->setFontSpec(small); // an own font ends the following
    panel->setFontSpec(large);
    EXPECT_EQ(label->size(), before);
}

TEST_F(Window, EnterPressesTheDefaultButton)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setDefault(true);
    ok->show();
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Window, EscPressesTheCancelButton)
{
    auto* ok = new BitBtn(&form, QStringLiteral("OK"), BitBtn::Kind::Ok);
    auto* cancel = new BitBtn(&form, QStringLiteral("Отмена"), BitBtn::Kind::Cancel);
    cancel->setCancel(true);
    ok->show();
    cancel->show();
    int okClicks = 0, cancelClicks = 0;
    ok->OnClick = [&] { ++okClicks; };
    cancel->OnClick = [&] { ++cancelClicks; };
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    cancel->setCancel(false); // without a cancel button Esc presses nothing
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(Window, EdgesOfZeroOrNegativeWidthAreNotDrawnAndWideOnesFillTheRectangle)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRect box(0, 0, 20, 10);
    for (int width : {0, -1, -1000}) {
        EXPECT_EQ(frame3D(painter, box, Qt::white, Qt::white, width), box) << width;
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << width;
    }
    for (int width : {5, 6, 1000, 2147483647}) {
        const QRect inside = frame3D(painter, box, Qt::white, Qt::white, width);
        EXPECT_TRUE(inside.isEmpty()) << width;
        EXPECT_GE(inside.width(), 0) << width;
        EXPECT_GE(inside.height(), 0) << width;
    }
    EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::white));
}

TEST(Fonts, HeightsAndColoursInTheWindowsConvention)
{
    Font font;
    font.Name = QStringLiteral("Arial");
    font.Height = -16;
    font.Bold = true;
    const QFont q = font.toQFont();
    EXPECT_EQ(q.pixelSize(), 16);
    EXPECT_TRUE(q.bold());
    font.Height = 19; // a cell height: the character height is smaller
    EXPECT_LT(font.toQFont().pixelSize(), 19);
    EXPECT_EQ(toQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(0x0000FF00), QColor(0, 255, 0));
    EXPECT_EQ(toQColor(clWindowText), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(toQColor(clBtnFace), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(toQColor(0x02112233), QColor(0x33, 0x22, 0x11)); // a palette reference keeps its RGB
}

TEST(Timers, EnablingARunningTimerDoesNotRestartIt)
{
    QObject owner;
    Timer timer(&owner, 3000);
    timer.setEnabled(true);
    QTest::qWait(30);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.tick();
    EXPECT_EQ(ticks, 1);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Beeps, AreRecordedByKind)
{
    Application::clearRecorded();
    MessageBeep(MB_OK);
    MessageBeep(MB_ICONWARNING);
    EXPECT_EQ(Application::beeps(), (std::vector<unsigned>{MB_OK, MB_ICONWARNING}));
}
