// The controls' semantics the game relies on.
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Widgets.h"

#include <QBackingStore>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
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

// A new colour alone (each tick of the victory flight) keeps the label's size and has it
// painted again with the window's next update.
TEST_F(Window, ALabelRepaintsInItsPanelsNewColourAtTheSameSize)
{
    Font font;
    font.Name = QStringLiteral("Arial");
    font.Height = -30;
    panel->setFontSpec(font);
    auto* label = new Label(panel->client());
    label->setCaption(QStringLiteral("8"));
    label->show();
    const QSize before = label->size();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    label->installEventFilter(&counter);
    font.Color = TColor(0x0000FF);
    panel->setFontSpec(font);
    EXPECT_EQ(label->fontSpec(), font);
    EXPECT_EQ(label->size(), before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_EQ(counter.paints, 1);
}

// A tile's number in a new colour repaints only what the number covers; every pixel it covers
// must take the colour, as a whole repaint would give it.
TEST_F(Window, ALargeLabelsNewColourReachesEveryPixelItCovers)
{
    form.setClientSize(300, 200);
    panel->setGeometry(10, 10, 260, 170);
    Font font;
    font.Name = QStringLiteral("Arial");
    font.Height = -100; // drawn from a kept coverage mask
    panel->setFontSpec(font);
    auto* label = new Label(panel->client());
    label->setTransparent(true);
    label->setCaption(QStringLiteral("48"));
    label->move(5, 5);
    label->show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    struct PaintRegion : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } watch;
    label->installEventFilter(&watch);
    font.Color = TColor(0x00C000);
    panel->setFontSpec(font);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    ASSERT_FALSE(watch.painted.isEmpty());
    EXPECT_LT(watch.painted.boundingRect().height(), label->height()) << "the whole label was repainted";

    // What the window holds over the label, against the same once the whole window is
    // drawn afresh.
    ASSERT_EQ(form.backingStore()->paintDevice()->devType(), int(QInternal::Image));
    const QImage& stored = *static_cast<QImage*>(form.backingStore()->paintDevice());
    const qreal ratio = form.devicePixelRatioF();
    const QRect area(QPointF(label->mapTo(&form, QPoint(0, 0)) * ratio).toPoint(), QSizeF(QSizeF(label->size()) * ratio).toSize());
    const QImage storedPart = stored.copy(area).convertToFormat(QImage::Format_RGB32);
    form.repaint();
    const QImage freshPart = stored.copy(area).convertToFormat(QImage::Format_RGB32);
    int greens = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            ASSERT_EQ(storedPart.pixel(x, y), freshPart.pixel(x, y)) << "at " << x << "," << y;
            greens += qGreen(freshPart.pixel(x, y)) > 150 && qRed(freshPart.pixel(x, y)) < 60;
        }
    EXPECT_GT(greens, 100) << "the number is not in its new colour";
}

// The clock's captions wait for the window to show before they measure their text,
// whether made so or told so after; a caption changed while shown is measured at once.
TEST(Labels, MeasuredWhenShownTakeTheirSizeOnFirstShowing)
{
    for (const bool madeSo : {true, false}) {
        SCOPED_TRACE(madeSo ? "made so" : "told so");
        Form form;
        form.setClientSize(200, 100);
        Font font;
        font.Name = QStringLiteral("Arial");
        font.Height = -20;
        auto* label = madeSo ? new Label(&form, Label::Measured::WhenShown) : new Label(&form);
        if (!madeSo)
            label->setMeasuredWhenShown(true);
        label->setFontSpec(font);
        label->setCaption(QStringLiteral("Время"));
        const QSize hidden = label->size();
        auto* eager = new Label(&form);
        eager->setFontSpec(font);
        eager->setCaption(QStringLiteral("Время"));
        EXPECT_NE(hidden, eager->size());

        form.show();
        EXPECT_EQ(label->size(), eager->size());
        label->setCaption(QStringLiteral("Ходы"));
        eager->setCaption(QStringLiteral("Ходы"));
        EXPECT_EQ(label->size(), eager->size());
    }
}

// Numbers too large for Qt's glyph cache are drawn from a kept coverage mask: the pixels
// must be those of drawing the text directly, at either pixel ratio, and a new colour
// must show at once (the flight recolours the numbers every tick).
TEST(Labels, LargeTextLooksAsDrawnDirectly)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        Form form;
        Font font;
        font.Name = QStringLiteral("Arial");
        font.Height = -72;
        font.Bold = true;
        auto* label = new Label(&form);
        label->setFontSpec(font);
        label->setCaption(QStringLiteral("15"));
        label->setColor(clWhite);
        const QFont qfont = font.toQFont();
        ASSERT_TRUE(LargeText::worthKeeping(qfont, ratio));

        for (const TColor colour : {TColor(0x0000FF), TColor(0x00FF00), TColor(0x0000FF)}) {
            font.Color = colour;
            label->setFontSpec(font);
            QImage drawn(label->size() * ratio, QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            label->render(&drawn);

            QImage expected(drawn.size(), QImage::Format_RGB32);
            expected.setDevicePixelRatio(ratio);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            painter.setFont(qfont);
            painter.setPen(toQColor(colour));
            painter.drawText(label->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label->caption());
            painter.end();

            int worst = 0, inked = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                    inked += (a & 0xFFFFFF) == (toQColor(colour).rgb() & 0xFFFFFF);
                }
            EXPECT_LE(worst, 2);
            EXPECT_GT(inked, 100 * ratio * ratio); // the strokes are there, in the new colour
        }
    }
}

namespace {

// The runs of equal colours along a line of device pixels, as (colour, length).
std::vector<std::pair<QRgb, int>> runs(const QImage& image, QPoint from, QPoint step)
{
    std::vector<std::pair<QRgb, int>> out;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        const QRgb c = image.pixel(p);
        if (out.empty() || out.back().first != c)
            out.push_back({c, 0});
        ++out.back().second;
    }
    return out;
}

// Device pixels of one bevel ring [left, right) x [top, bottom) that break the pattern
// of the platform's Frame3D: the right and bottom sides in the bottom-right colour over
// their whole length, corners included; the top and left sides in the top-left colour
// right up to them. Side widths are those measured across the middle of the ring.
int brokenPixels(const QImage& image, QRect ring, QMargins widths, QRgb topLeft, QRgb bottomRight, QString* first)
{
    int broken = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            QRgb want;
            if (x > ring.right() - widths.right() || y > ring.bottom() - widths.bottom())
                want = bottomRight;
            else if (x < ring.left() + widths.left() || y < ring.top() + widths.top())
                want = topLeft;
            else
                continue;
            if (image.pixel(x, y) != want && broken++ == 0)
                *first = QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16);
        }
    return broken;
}

} // namespace

// Tiles and the board at 1, 1.25, 1.5 and 2 device pixels per pixel: both bevels of a
// panel are whole to their corners, each side about one pixel wide, however the ratio
// rounds. (A wider bevel is rings of one pixel, each drawn the same way.)
TEST_F(Window, BevelsJoinAtTheirCornersAtAnyPixelRatio)
{
    struct Look {
        const char* name;
        BevelCut outer, inner;
        int bevel, border;
        QSize size;
    };
    const Look looks[] = {
        {"tile", BevelCut::Raised, BevelCut::Raised, 1, 1, {50, 50}},
        {"board", BevelCut::Raised, BevelCut::Lowered, 1, 2, {67, 45}},
        {"sunken", BevelCut::Lowered, BevelCut::Raised, 1, 3, {50, 50}},
    };
    const QRgb light = toQColor(clBtnHighlight).rgb(), dark = toQColor(clBtnShadow).rgb();
    for (const Look& look : looks)
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QString::fromUtf8(look.name)).arg(ratio).toStdString());
            panel->setGeometry(QRect(QPoint(10, 10), look.size));
            panel->setBevelOuter(look.outer);
            panel->setBevelInner(look.inner);
            panel->setBevelWidth(look.bevel);
            panel->setBorderWidth(look.border);
            QImage image(look.size * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            panel->render(&image);

            // Outer ring, border, inner ring, measured inwards from each side across the middle.
            const int w = image.width(), h = image.height();
            const auto fromLeft = runs(image, {0, h / 2}, {1, 0}), fromRight = runs(image, {w - 1, h / 2}, {-1, 0});
            const auto fromTop = runs(image, {w / 2, 0}, {0, 1}), fromBottom = runs(image, {w / 2, h - 1}, {0, -1});
            ASSERT_GE(std::min({fromLeft.size(), fromRight.size(), fromTop.size(), fromBottom.size()}), 4u);
            const QMargins outerWidths(fromLeft[0].second, fromTop[0].second, fromRight[0].second, fromBottom[0].second);
            const QMargins borders(fromLeft[1].second, fromTop[1].second, fromRight[1].second, fromBottom[1].second);
            const QMargins innerWidths(fromLeft[2].second, fromTop[2].second, fromRight[2].second, fromBottom[2].second);
            for (const int side : {outerWidths.left(), outerWidths.top(), outerWidths.right(), outerWidths.bottom(),
                                   innerWidths.left(), innerWidths.top(), innerWidths.right(), innerWidths.bottom()}) {
                EXPECT_GE(side, int(std::floor(look.bevel * ratio)));
                EXPECT_LE(side, int(std::ceil(look.bevel * ratio)));
            }

            const bool outerRaised = look.outer == BevelCut::Raised, innerRaised = look.inner == BevelCut::Raised;
            const QRect inner = image.rect().marginsRemoved(outerWidths + borders);
            QString first;
            EXPECT_EQ(brokenPixels(image, image.rect(), outerWidths, outerRaised ? light : dark,
                                   outerRaised ? dark : light, &first),
                      0)
                << "outer bevel: " << first.toStdString();
            EXPECT_EQ(brokenPixels(image, inner, innerWidths, innerRaised ? light : dark, innerRaised ? dark : light,
                                   &first),
                      0)
                << "inner bevel: " << first.toStdString();
        }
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

// An image over a panel: the panel shows wherever the picture does not cover the image
// (too small, transparent, taken away, outgrown), and only the picture where it does.
// Rendered over magenta, which no part may leave showing.
TEST_F(Window, APanelShowsWhereverItsImageDoesNotCover)
{
    struct Case {
        const char* name;
        QSize bitmap;
        bool alpha, stretch, clearAfter;
        QSize grownTo; // the image's size after the bitmap was set, when it changes
        bool panelAtFarCorner;
    };
    const Case cases[] = {
        {"solid, covering", {40, 30}, false, false, false, {}, false},
        {"solid, smaller", {20, 15}, false, false, false, {}, true},
        {"transparent, covering", {40, 30}, true, false, false, {}, true},
        {"stretched", {4, 3}, false, true, false, {}, false},
        {"cleared", {40, 30}, false, false, true, {}, true},
        {"outgrown", {40, 30}, false, false, false, {44, 34}, true},
    };
    panel->setBevelOuter(BevelCut::None);
    panel->setColor(clLime);
    auto* image = new Image(panel->client());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->setGeometry(2, 2, 40, 30);
        image->setStretch(c.stretch);
        QImage bitmap(c.bitmap, c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        bitmap.fill(c.alpha ? QColor(0, 0, 0, 0) : QColor(Qt::blue));
        image->setBitmap(bitmap);
        if (c.clearAfter)
            image->clear();
        if (c.grownTo.isValid())
            image->resize(c.grownTo);
        image->show();

        QImage shot(panel->size(), QImage::Format_RGB32);
        shot.fill(Qt::magenta);
        panel->render(&shot);
        const QPoint farCorner = image->geometry().bottomRight() - QPoint(1, 1);
        EXPECT_EQ(shot.pixelColor(image->geometry().topLeft()),
                  c.alpha || c.clearAfter ? QColor(Qt::green) : QColor(Qt::blue));
        EXPECT_EQ(shot.pixelColor(farCorner), c.panelAtFarCorner ? QColor(Qt::green) : QColor(Qt::blue));
        EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::green));
    }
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

// Only the main window is a normal window; every other one is a tool window kept above
// it (transient for it), with no minimize button, since it has no task-bar entry to be
// brought back from.
TEST(Forms, OnlyTheMainWindowIsANormalWindow)
{
    Form main;
    Form::setMainForm(&main);
    Form clock(FormBorder::None, true);
    Form records(FormBorder::ToolWindow, true);
    EXPECT_EQ(main.windowType(), Qt::Window);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (Form* secondary : {&clock, &records}) {
        EXPECT_TRUE(secondary->isSecondary());
        EXPECT_EQ(secondary->windowType(), Qt::Tool);
        EXPECT_FALSE(secondary->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(secondary->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    EXPECT_TRUE(clock.windowFlags() & Qt::FramelessWindowHint);

    main.show();
    clock.show();
    records.show();
    EXPECT_EQ(clock.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(records.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(main.windowHandle()->transientParent(), nullptr);
    Form::setMainForm(nullptr);
}

// A window centred "when first shown" takes its place then, unless it was placed before;
// later showings keep wherever it was.
TEST(Forms, CentredWhenFirstShownUnlessPlacedBefore)
{
    Form centred, placed;
    for (Form* form : {&centred, &placed}) {
        form->setClientSize(200, 100);
        form->centreWhenFirstShown();
    }
    placed.moveTo(10, 20);
    centred.show();
    placed.show();
    EXPECT_EQ(centred.outerPos(), centred.centredOnScreen());
    EXPECT_EQ(placed.outerPos(), QPoint(10, 20));

    centred.hide();
    centred.moveTo(30, 40);
    centred.show();
    EXPECT_EQ(centred.outerPos(), QPoint(30, 40));
}
