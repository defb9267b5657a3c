// The screen grabbed through shared memory, on a real X server (the test runs in an Xvfb
// of its own): the picture Qt's own grab gives, opaque, and a picture still held is never
// written over by a later grab.
#include "desktop/Screen.h"
#include "desktop/X11SharedGrab.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::x11::grabShared;

namespace {

// A window in the screen's top-left corner, painted in one colour or a pattern.
class Swatch : public QWidget {
public:
    Swatch() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, 120, 90);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
    // Paints `colour` (or the pattern for an invalid one) and waits until the server shows it.
    void paintIn(QColor colour)
    {
        colour_ = colour;
        repaint();
        QElapsedTimer waited;
        waited.start();
        const QColor shown = colour.isValid() ? colour : QColor(0, 0, 0);
        do {
            QCoreApplication::processEvents();
            platform::Screen::sync();
        } while (grabShared(QRect(0, 0, 1, 1)).pixelColor(0, 0) != shown && waited.elapsed() < 5000);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (colour_.isValid()) {
            painter.fillRect(rect(), colour_);
            return;
        }
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, QColor(x * 2, y * 2, (x + y) % 256));
    }

private:
    QColor colour_;
};

QRect wholeScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

TEST(SharedGrab, GivesThePictureQtsGrabGivesWithOpaquePixels)
{
    Swatch swatch;
    swatch.paintIn(QColor());
    const QImage shared = grabShared(wholeScreen());
    ASSERT_FALSE(shared.isNull()) << "the X server shares no memory with us";
    const QImage qt = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shared.size(), qt.size());
    EXPECT_EQ(shared.format(), QImage::Format_RGB32);
    for (int y = 0; y < shared.height(); ++y) {
        const auto* ours = reinterpret_cast<const QRgb*>(shared.constScanLine(y));
        const auto* theirs = reinterpret_cast<const QRgb*>(qt.constScanLine(y));
        for (int x = 0; x < shared.width(); ++x)
            ASSERT_EQ(ours[x], theirs[x] | 0xFF000000u) << x << ", " << y; // the alpha byte included
    }
    EXPECT_EQ(shared.pixelColor(100, 40), QColor(200, 80, 140));

    const QImage part = grabShared(QRect(10, 20, 30, 40));
    ASSERT_EQ(part.size(), QSize(30, 40));
    EXPECT_EQ(part.pixel(0, 0), shared.pixel(10, 20));
    EXPECT_EQ(part.pixel(29, 39), shared.pixel(39, 59));

    // A logical size times 1.5 may round past the screen: the grab stops at its edge.
    const QSize screen = shared.size();
    EXPECT_EQ(grabShared(QRect(QPoint(0, 0), screen + QSize(1, 1))).size(), screen);
    const QImage corner = grabShared(QRect(screen.width() - 20, screen.height() - 40, 50, 50));
    ASSERT_EQ(corner.size(), QSize(20, 40));
    EXPECT_EQ(corner.pixel(19, 39), shared.pixel(screen.width() - 1, screen.height() - 1));
    EXPECT_TRUE(grabShared(QRect(QPoint(screen.width(), 0), QSize(10, 10))).isNull());
}

TEST(SharedGrab, APictureStillHeldKeepsItsPixels)
{
    Swatch swatch;
    swatch.paintIn(Qt::red);
    QImage first = grabShared(wholeScreen());
    swatch.paintIn(Qt::blue);
    const QImage second = grabShared(wholeScreen());
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(5, 5), QColor(Qt::blue));

    // Let go, its memory serves the next grab, which shows the screen as it is now.
    const uchar* firstMemory = first.constBits();
    first = QImage();
    swatch.paintIn(Qt::green);
    const QImage third = grabShared(wholeScreen());
    EXPECT_EQ(third.constBits(), firstMemory);
    EXPECT_EQ(third.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(second.pixelColor(5, 5), QColor(Qt::blue));
}
