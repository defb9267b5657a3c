// A part of an image that shares its pixels: it shows the source's pixels at its place,
// survives the source, and neither a write to it nor one to the source shows in the other.
#include "picture/ImagePart.h"

#include <gtest/gtest.h>

namespace {

// Every pixel tells its place: red is x, green is y.
QImage numbered(QImage::Format format)
{
    QImage image(200, 100, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    image.setDevicePixelRatio(2);
    return image;
}

} // namespace

TEST(SharedPart, ShowsTheSourcesPixelsAndSharesThem)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        const QImage source = numbered(format);
        const QImage part = platform::sharedPart(source, QRect(150, 25, 50, 75));
        ASSERT_EQ(part.size(), QSize(50, 75));
        EXPECT_EQ(part.format(), format);
        EXPECT_EQ(part.devicePixelRatio(), 2);
        EXPECT_EQ(part.pixel(0, 0), qRgb(150, 25, 7));
        EXPECT_EQ(part.pixel(49, 74), qRgb(199, 99, 7));
        EXPECT_EQ(part.constBits(), source.constBits() + 25 * source.bytesPerLine() + 150 * 4);
    }
}

TEST(SharedPart, OutlivesItsSourceAndWritesStayApart)
{
    QImage source = numbered(QImage::Format_RGB32);
    QImage part = platform::sharedPart(source, QRect(10, 10, 20, 20));
    QImage second = platform::sharedPart(source, QRect(10, 10, 20, 20));

    source.fill(Qt::black); // the source copies first: the parts keep what they showed
    EXPECT_EQ(part.pixel(0, 0), qRgb(10, 10, 7));
    source = QImage();
    EXPECT_EQ(part.pixel(19, 19), qRgb(29, 29, 7));

    part.fill(Qt::white); // and a part copies first: the other part keeps its pixels
    EXPECT_EQ(part.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(second.pixel(0, 0), qRgb(10, 10, 7));
}

TEST(SharedPart, APartNotWhollyInsideIsACopy)
{
    const QImage source = numbered(QImage::Format_RGB32);
    const QImage across = platform::sharedPart(source, QRect(190, 90, 20, 20));
    EXPECT_EQ(across.size(), QSize(20, 20));
    EXPECT_EQ(across.pixel(0, 0), qRgb(190, 90, 7));
    EXPECT_TRUE(platform::sharedPart(source, QRect(300, 0, 5, 5)).size() == QSize(5, 5));
    EXPECT_TRUE(platform::sharedPart(QImage(), QRect(0, 0, 5, 5)).isNull());
}
