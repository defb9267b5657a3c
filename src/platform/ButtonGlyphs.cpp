#include "platform/ButtonGlyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(ButtonGlyph glyph) : glyph_(glyph) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The strokes are laid out on a 16-unit square centred in the rectangle.
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 16.0, side / 16.0);
        const bool disabled = mode == QIcon::Disabled;
        QPainterPath path;
        QColor colour;
        if (glyph_ == ButtonGlyph::Ok) {
            path.moveTo(2.5, 8.5);
            path.lineTo(6.5, 12.5);
            path.lineTo(13.5, 3.5);
            colour = disabled ? QColor(160, 160, 160) : QColor(0, 128, 0);
        } else {
            path.moveTo(3.5, 3.5);
            path.lineTo(12.5, 12.5);
            path.moveTo(12.5, 3.5);
            path.lineTo(3.5, 12.5);
            colour = disabled ? QColor(160, 160, 160) : QColor(192, 0, 0);
        }
        painter->setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }
    QString key() const override { return QStringLiteral("sdvigunki-glyph"); }

private:
    ButtonGlyph glyph_;
};

} // namespace

QIcon buttonGlyph(ButtonGlyph glyph) { return QIcon(new GlyphEngine(glyph)); }

} // namespace platform
