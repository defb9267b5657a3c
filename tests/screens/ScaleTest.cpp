// A high scale (2, or 1.5): the layout keeps its logical pixels, and every picture is
// made in device pixels and drawn 1:1, as sharp as the screen.
#include "GameFixture.h"

#include "core/Styles.h"
#include "platform/Dialogs.h"
#include "picture/Picture.h"
#include "styles/Prev.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

qreal ratio() { return platform::Screen::DevicePixelRatio(); }

// Every device pixel of the screen in a colour of its own.
QImage screenPattern()
{
    const QSize size = QSizeF(QSizeF(platform::Screen::Width(), platform::Screen::Height()) * ratio()).toSize();
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, ((x >> 8) << 4) | (y >> 8)));
    image.setDevicePixelRatio(ratio());
    return image;
}

core::Rect devicePart(int tile, core::CellSize cell)
{
    return core::deviceRect(core::tileSourceRect(tile, cell), ratio());
}

QImage cut(const QImage& image, core::Rect r)
{
    return image.copy(r.left, r.top, r.width, r.height).convertToFormat(QImage::Format_RGB32);
}

// Where two images differ first, for a failure message; empty when they are equal.
std::string difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height()).toStdString();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: %3 and %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16).toStdString();
    return {};
}

} // namespace

class Scale : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_GT(ratio(), 1.0);
        GameFixture::SetUp();
    }
};

TEST_F(Scale, TheDesktopSnapshotIsCutInDevicePixelsAndDrawnOneToOne)
{
    const QImage screen = screenPattern();
    form->PictShowNum = 4; // no numbers over the pictures
    platform::Screen::setSnapshotForTests([&] { return screen; });
    form->DesctClick(form->Desct);
    platform::Screen::setSnapshotForTests(nullptr);
    ASSERT_EQ(form->Style, core::StyleDesktop);
    EXPECT_EQ(form->TileWidth, platform::Screen::Width() / 4);

    // Drawn, the board shows each tile's device pixels where they were on the screen,
    // one pixel in from its cell's corner.
    // Rendered into an image of device pixels as the window's backing store is: Qt 6.8's
    // QWidget::grab() on the offscreen platform no longer gives them one to one.
    QImage shown(QSizeF(QSizeF(form->size()) * ratio()).toSize(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio());
    form->render(&shown);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const QImage bitmap = form->TileImages[n]->bitmap();
        EXPECT_EQ(bitmap.devicePixelRatio(), ratio());
        EXPECT_EQ(difference(bitmap.convertToFormat(QImage::Format_RGB32), cut(screen, devicePart(n, form->cellSize()))), "");
        const QPoint at = form->TileImages[n]->mapTo(form, QPoint(0, 0));
        const core::Rect onBoard = core::deviceRect({at.x(), at.y(), form->TileWidth - 2, form->TileHeight - 2}, ratio());
        EXPECT_EQ(difference(cut(shown, onBoard), cut(screen, devicePart(n, form->cellSize()))), "");
    }
}

TEST_F(Scale, APictureIsRenderedAtDevicePixels)
{
    // Finer than the preview: only a rendering at device pixels keeps its detail.
    QImage stripes(1600, 1200, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        QPainter(&stripes).fillRect(x, 0, 1, stripes.height(), x % 3 ? QColor(Qt::black) : QColor(Qt::yellow));
    const QString path = savePicture(QStringLiteral("stripes.bmp"), stripes);
    form->ApplyPicture(path);
    ASSERT_EQ(form->Style, core::StylePicture);

    platform::Picture picture;
    ASSERT_TRUE(picture.loadFromFile(path));
    const QImage rendered =
        picture.render(QSizeF(QSizeF(app::Prev->ClientWidth(), app::Prev->ClientHeight()) * ratio()).toSize());
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        const QImage bitmap = form->TileImages[n]->bitmap();
        EXPECT_EQ(bitmap.devicePixelRatio(), ratio());
        EXPECT_EQ(difference(bitmap.convertToFormat(QImage::Format_RGB32), cut(rendered, devicePart(n, form->cellSize()))), "");
    }
}

TEST_F(Scale, TheFontDialogFitsTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QRect used;
    QTimer::singleShot(0, [&used] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        used = window->frameGeometry();
        window->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    platform::FontDialog dialog;
    dialog.Execute(form);
    EXPECT_TRUE(room.contains(used)) << used.width() << "x" << used.height() << " on " << room.width() << "x"
                                     << room.height();
}
