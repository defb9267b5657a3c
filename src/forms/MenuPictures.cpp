/*
 * Paints small menu icons with QPainter on a transparent 32 x 32 image. menuPicture() prepares the
 * image and an antialiased painter, then picks one drawing function by index; the functions share
 * the helpers tile() and landscape(). Coordinates are image pixels, and later shapes cover earlier
 * ones, so the order of calls within a drawing matters. Pen and brush stay as the last call left
 * them, which is why the functions set them again between shapes.
 */
#include "forms/MenuPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {
namespace {

const QColor kInk(40, 40, 40);
const QColor kTileFace(214, 200, 160);
const QColor kTileEdge(120, 100, 60);

// Leaves the painter with the tile's pen and brush, so a caller must set its own before drawing
// anything else.
void tile(QPainter& p, const QRectF& r, const QColor& face = kTileFace)
{
    p.setPen(QPen(kTileEdge, 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 2, 2);
}

// A 2 x 2 board with one tile missing and an arrow going round: a fresh shuffle.
void newGame(QPainter& p)
{
    tile(p, {3, 3, 12, 12});
    tile(p, {17, 3, 12, 12});
    tile(p, {3, 17, 12, 12});
    p.setPen(QPen(QColor(30, 120, 30), 2.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 90 degrees and sweeping 270, the arc runs from the top (23, 17) round to the right side
    // (29, 23), leaving the upper right quarter open.
    p.drawArc(QRectF(17, 17, 12, 12), 90 * 16, 270 * 16);
    QPainterPath head;
    // The head is centred on the arc's upper end at (23, 17) and points right, into the gap.
    head.moveTo(23, 14);
    head.lineTo(27, 17);
    head.lineTo(23, 20);
    head.closeSubpath();
    p.fillPath(head, QColor(30, 120, 30));
}

// An open door with an arrow leaving it.
void exitGame(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(QRectF(4, 3, 14, 26));
    p.setBrush(QColor(90, 50, 20));
    // The leaf covers the left of the frame; its free edge at x = 12 sits lower than the hinge
    // edge, which makes it look swung open.
    p.drawPolygon(QPolygonF({{4, 3}, {12, 7}, {12, 31}, {4, 29}}));
    p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(28, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

// Numbered tiles: the standard style.
void standardStyle(QPainter& p)
{
    QFont f = p.font();
    // A size in pixels keeps the digits within their 13-pixel tiles whatever the screen's
    // resolution.
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    const char* numbers[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the quotient the row: i = 2 lands at (2, 17), i = 3
        // at (17, 17). The step of 15 leaves 2 pixels between tiles.
        const QRectF r(2 + (i % 2) * 15, 2 + (i / 2) * 15, 13, 13);
        tile(p, r);
        p.setPen(kInk);
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(numbers[i]));
    }
}

// A small landscape: hills under a sun.
void landscape(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 40));
    // Places are fractions of r, so the same scene fits both callers. Both radii come from the
    // width to keep the sun round: for the 26 x 22 picture at (3, 5) the centre is (21.72, 11.6)
    // and the radius 3.12.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.12,
                  r.width() * 0.12);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left(), r.top() + r.height() * 0.7);
    // A quadratic curve rises only halfway to its control point: between ends at 0.7 of the
    // height, a control at 0.35 puts the hilltop at 0.525.
    hills.quadTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35, r.left() + r.width() * 0.55,
                 r.top() + r.height() * 0.7);
    hills.quadTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.5, r.right(), r.top() + r.height() * 0.75);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(60, 150, 60));
    p.drawPath(hills);
}

void picture(QPainter& p)
{
    landscape(p, QRectF(3, 5, 26, 22));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // The lines cross at (16, 16), the middle of the landscape, and cut it into four parts.
    p.drawLine(QPointF(16, 5), QPointF(16, 27));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
}

// A monitor showing its desktop.
void desktop(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(2, 3, 28, 20), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 170));
    p.drawRect(QRectF(4, 5, 24, 16));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(6, 7, 5, 4));
    p.drawRect(QRectF(6, 13, 5, 4));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(13, 23, 6, 4));
    p.drawRoundedRect(QRectF(8, 27, 16, 3), 1, 1);
}

// An open folder.
void load(QPainter& p)
{
    p.setPen(QPen(QColor(140, 100, 20), 1));
    p.setBrush(QColor(230, 190, 80));
    p.drawPolygon(QPolygonF({{2, 8}, {11, 8}, {14, 11}, {28, 11}, {28, 27}, {2, 27}}));
    p.setBrush(QColor(250, 215, 110));
    p.drawPolygon(QPolygonF({{6, 15}, {31, 15}, {27, 27}, {2, 27}}));
}

// A magnifying glass over a picture.
void preview(QPainter& p)
{
    landscape(p, QRectF(2, 2, 20, 18));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(18, 17), 7, 7);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts on the rim: (23, 22) is 5 right and 5 down from the lens centre, about
    // 7.07 away against a radius of 7.
    p.drawLine(QPointF(23, 22), QPointF(29, 28));
}

// A gear wheel.
void settings(QPainter& p)
{
    const QPointF c(16, 16);
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        // Qt applies the last transform first, so the tooth turns about the origin and then moves
        // to the centre. For i = 2 the corner (-3, -14) becomes (14, -3) and lands at (30, 13).
        t.translate(c.x(), c.y());
        t.rotate(i * 45);
        gear.addPolygon(t.map(QPolygonF({{-3, -14}, {3, -14}, {4, -9}, {-4, -9}})));
    }
    gear.addEllipse(c, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 120));
    // The teeth reach into the disc, and a path fills by the odd-even rule by default, so the
    // overlaps would stay empty without simplified().
    p.drawPath(gear.simplified());
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(c, 4, 4);
}

// A winner's cup.
void champions(QPainter& p)
{
    const QColor gold(230, 180, 30);
    p.setPen(QPen(QColor(150, 110, 10), 1));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(8, 4);
    cup.lineTo(24, 4);
    cup.quadTo(24, 18, 16, 19);
    cup.quadTo(8, 18, 8, 4);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2));
    // The left handle sweeps from top to bottom through the left; the right one starts at the
    // bottom and sweeps up through the right.
    p.drawArc(QRectF(3, 6, 8, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(21, 6, 8, 8), 270 * 16, 180 * 16);
    p.setPen(QPen(QColor(150, 110, 10), 1));
    p.setBrush(gold);
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRect(QRectF(9, 24, 14, 4));
}

} // namespace

QImage menuPicture(int index)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The case numbers are the picture numbers passed to the menu items. A new case needs a higher
    // kMenuPictureCount as well, or the image list will not include it. An index outside the cases
    // returns the blank transparent image.
    switch (index) {
    case 0: newGame(p); break;
    case 1: exitGame(p); break;
    case 2: standardStyle(p); break;
    case 3: picture(p); break;
    case 4: desktop(p); break;
    case 5: load(p); break;
    case 6: preview(p); break;
    case 7: settings(p); break;
    case 8: champions(p); break;
    default: break;
    }
    return image;
}

} // namespace forms
