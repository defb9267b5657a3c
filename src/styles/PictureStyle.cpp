// The picture style: a picture file chosen by the player is shown whole in the preview
// window while it is cut into the tiles, each tile showing its home cell's part.
// ResizeCells, FitTileFonts and CutTiles serve the desktop style as well.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Styles.h"
#include "platform/Application.h"
#include "desktop/Screen.h"
#include "picture/Files.h"
#include "picture/ImagePart.h"
#include "picture/Picture.h"
#include "styles/Prev.h"

#include <QPainter>

namespace app {

namespace {

// A board this large cannot be a window: X limits a window to 32767 pixels a side,
// and one tile strip of it would take gigabytes. Such a size comes only from a picture
// with an extreme aspect (say 60000 x 1), which is treated as unloadable.
constexpr int kLargestPreviewSide = 16384;
// Below three pixels a tile has no picture part at all.
constexpr int kSmallestCell = 3;

core::Size screenSize()
{
    return {platform::Screen::Width(), platform::Screen::Height()};
}

QSize previewSizeFor(QSize natural)
{
    const core::Size fit = core::fitPreviewSize({natural.width(), natural.height()}, screenSize());
    return {fit.width, fit.height};
}

bool usablePreviewSize(QSize size)
{
    return size.width() / 4 >= kSmallestCell && size.height() / 4 >= kSmallestCell
        && size.width() <= kLargestPreviewSide && size.height() <= kLargestPreviewSide;
}

// The picture drawn stretched to `size` (logical pixels) over the window's background,
// as the preview window shows it, in the screen's device pixels: a metafile is played
// at that size, a photo is area-averaged from its decode.
QImage renderOnBackground(const platform::Picture& picture, QSize size)
{
    const qreal ratio = platform::Screen::DevicePixelRatio();
    const QSize pixels = QSizeF(QSizeF(size) * ratio).toSize();
    // An opaque photo hides the background wholly: its scaling is the rendering, and no
    // second image of the preview's size is filled and drawn into (at scale 2 each is
    // 23 MB of fresh memory).
    if (QImage image = picture.opaqueRaster(pixels); !image.isNull()) {
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(platform::toQColor(platform::clBtnFace));
    QPainter painter(&image);
    picture.draw(painter, image.rect());
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

// The preview control keeps the picture: it draws the rendering made for the preview
// size, and plays the picture afresh at any other size.
void holdInPreview(platform::Image* image, const platform::Picture& picture, const QImage& rendered)
{
    image->setPicture(
        [picture, rendered](QPainter& painter, const QRect& target) {
            if (target.size() == rendered.deviceIndependentSize().toSize())
                painter.drawImage(target.topLeft(), rendered);
            else
                picture.draw(painter, target);
        },
        picture.size());
}

} // namespace

void TForm1::LoadClick(platform::MenuItem*)
{
    const QString previous = OpenP.FileName;
    OpenP.FileName.clear();
    try {
        OpenP.Execute(this);
    } catch (...) {
        return;
    }
    const QString chosen = OpenP.FileName;
    if (chosen.isEmpty())
        return;
    if (chosen == previous && Style == StylePicture)
        return;
    // A folder, a pipe or a device is no picture: it counts as a missing file.
    if (!platform::isRegularFile(chosen))
        return;
    if (takeIntoRecentList(chosen))
        return;
    ApplyPicture(chosen);
}

void TForm1::ApplyPicture(const QString& FileName)
{
    Prev->StyleChanging();
    hide();
    Chasi->hide();

    platform::Picture picture;
    // Decoded for the size it is drawn at: the preview's, in device pixels.
    const bool loaded = picture.loadFromFile(FileName, [](QSize natural) {
        return QSizeF(QSizeF(previewSizeFor(natural)) * platform::Screen::DevicePixelRatio()).toSize();
    });
    const QSize preview = loaded ? previewSizeFor(picture.size()) : QSize();
    const QImage source = loaded && usablePreviewSize(preview) ? renderOnBackground(picture, preview) : QImage();
    if (source.isNull()) {
        Prev->PrevIm->clear();
        show();
        platform::MessageBeep(platform::MB_OK);
        return;
    }

    styles::TPrev* prev = Prev;
    holdInPreview(prev->PrevIm, picture, source);
    prev->PrevIm->setStretch(true);
    prev->PrevIm->setGeometry(0, 0, preview.width(), preview.height());
    prev->setClientSize(preview.width(), preview.height());
    prev->placeCentred();
    prev->show();
    prev->repaint();

    iconForNewestEntry(picture);

    const core::CellGrid cells = ResizeCells();
    Style = StylePicture;
    Previev->Visible = true;
    TileHeight = preview.height() / 4;
    TileWidth = preview.width() / 4;

    setCoversScreen(false);
    setBorder(platform::FormBorder::ToolWindow);
    setClientHeight(4 * TileHeight + 8);
    setClientWidth(4 * TileWidth + 8);
    placeCentred();

    ResizeCells(cells);
    FitTileFonts();
    CutTiles(source);

    Check();
    show();
    prev->hide();
    markStyle();
}

core::CellGrid TForm1::ResizeCells()
{
    return core::recordCells(tilePositions(), cellSize());
}

void TForm1::ResizeCells(const core::CellGrid& cells)
{
    const core::TilePositions placed = core::placeInCells(cells, cellSize(), tilePositions());
    for (int n = 1; n <= core::kTileCount; ++n)
        TilePanels[n]->move(placed[n - 1].left, placed[n - 1].top);
}

void TForm1::FitTileFonts()
{
    const int height = core::tileFontHeight(cellSize(), platform::Screen::PixelsPerInch());
    NumberFont.Height = height;
    HighlightFont.Height = height;
}

void TForm1::CutTiles(const QImage& Source)
{
    const qreal ratio = Source.devicePixelRatio();
    for (int n = 1; n <= core::kTileCount; ++n) {
        const core::Rect part = core::tileSourceRect(n, cellSize());

        platform::Panel* panel = TilePanels[n];
        panel->setFontSpec(NumberFont);
        panel->Tag = n;
        panel->resize(TileWidth, TileHeight);
        panel->setCaption(QString::number(n));

        platform::Image* image = TileImages[n];
        image->setGeometry(1, 1, part.width, part.height);
        image->setStretch(false);
        // Cut in the source's device pixels and drawn 1:1 at the same ratio. The tile
        // shares the source's pixels: a write to either copies first.
        const core::Rect pixels = core::deviceRect(part, ratio);
        QImage bitmap = platform::sharedPart(Source, QRect(pixels.left, pixels.top, pixels.width, pixels.height));
        bitmap.setDevicePixelRatio(ratio);
        image->setBitmap(bitmap);

        platform::Label* label = TileLabels[n];
        label->setCaption(QString::number(n));
        label->setParentFont(true);
        label->move((TileWidth - label->width()) / 2, (TileHeight - label->height()) / 2);
    }
}

void TForm1::markStyle()
{
    standart->Checked = standart->Default = Style == StyleStandard;
    pict->Checked = pict->Default = Style == StylePicture;
    Desct->Checked = Desct->Default = Style == StyleDesktop;
}

} // namespace app
