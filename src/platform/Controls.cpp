#include "platform/Controls.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Menu.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace platform {

// ---- Control ---------------------------------------------------------------

Control* Control::of(QObject* object)
{
    return dynamic_cast<Control*>(object);
}

void Control::mousePress(QObject*, QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void Control::mouseRelease(QObject* sender, QWidget* area, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // A click is a press and a release on the same control.
    if (area->rect().contains(event->position().toPoint()) && OnClick) {
        const Handler handler = OnClick; // the handler may reassign OnClick
        guarded([&] { handler(sender); });
    }
}

void Control::mouseMove(QObject* sender)
{
    if (OnMouseMove) {
        const Handler handler = OnMouseMove;
        guarded([&] { handler(sender); });
    }
}

void Control::contextMenu(QContextMenuEvent* event)
{
    if (Popup)
        Popup->popup(event->globalPos());
    event->accept();
}

QRect insideRings(QRect rect, int width)
{
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i)
        rect.adjust(1, 1, -1, -1);
    // Rings wider than the rectangle leave it empty, never inside out.
    if (rect.width() < 0)
        rect.setWidth(0);
    if (rect.height() < 0)
        rect.setHeight(0);
    return rect;
}

QRect frame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // Each side is a rectangle of whole logical pixels, not a line: at any device pixel
    // ratio the sides then meet edge to edge, so no corner gets a stray dot or a gap.
    // The bottom-right colour owns both the top-right and the bottom-left corner.
    QRect ring = rect;
    for (int i = 0; i < width && ring.width() > 0 && ring.height() > 0; ++i) {
        const int l = ring.left(), t = ring.top(), w = ring.width(), h = ring.height();
        painter.fillRect(QRect(l, t, w - 1, 1), topLeft);
        painter.fillRect(QRect(l, t, 1, h - 1), topLeft);
        painter.fillRect(QRect(l + w - 1, t, 1, h), bottomRight);
        painter.fillRect(QRect(l, t + h - 1, w, 1), bottomRight);
        ring.adjust(1, 1, -1, -1);
    }
    return insideRings(rect, width);
}

namespace {
QColor bevelTop(BevelCut cut)
{
    return toQColor(cut == BevelCut::Raised ? clBtnHighlight : clBtnShadow);
}
QColor bevelBottom(BevelCut cut)
{
    return toQColor(cut == BevelCut::Raised ? clBtnShadow : clBtnHighlight);
}
} // namespace

ControlWidget::ControlWidget(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    useAccessibleControls();
}

void ControlWidget::mousePressEvent(QMouseEvent* e) { mousePress(this, e); }
void ControlWidget::mouseReleaseEvent(QMouseEvent* e) { mouseRelease(this, this, e); }
void ControlWidget::mouseMoveEvent(QMouseEvent*) { mouseMove(this); }
void ControlWidget::contextMenuEvent(QContextMenuEvent* e) { contextMenu(e); }

// ---- Panel -----------------------------------------------------------------

// The panel's client area: it draws the bevels and the caption and hands its mouse
// events to the panel, so that handlers see the panel as Sender.
class PanelClient : public QWidget {
public:
    explicit PanelClient(Panel* panel) : QWidget(panel), panel_(panel) { setMouseTracking(true); }

    // Bevels, border and fill cover every pixel of the client. Said so, Qt leaves out the
    // window's background beneath it, and a screen-sized board is painted once, not twice.
    void updateOpacity()
    {
        const bool opaque = toQColor(panel_->color_).alpha() == 255 && toQColor(clBtnHighlight).alpha() == 255
                            && toQColor(clBtnShadow).alpha() == 255;
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        panel_->paintClient(painter, event->region());
    }
    void mousePressEvent(QMouseEvent* e) override { panel_->mousePress(panel_, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { panel_->mouseRelease(panel_, this, e); }
    void mouseMoveEvent(QMouseEvent*) override { panel_->mouseMove(panel_); }
    void contextMenuEvent(QContextMenuEvent* e) override { panel_->contextMenu(e); }

private:
    Panel* panel_;
};

Panel::Panel(QWidget* parent) : ControlWidget(parent)
{
    client_ = new PanelClient(this);
    client_->updateOpacity();
    layoutClient();
}

QWidget* Panel::client() const { return client_; }

int Panel::nonClientWidth() const
{
    if (sunkenEdge_)
        return 2;
    return borderStyle_ == BorderStyle::Single ? 1 : 0;
}

void Panel::layoutClient()
{
    const int nc = nonClientWidth();
    client_->setGeometry(rect().adjusted(nc, nc, -nc, -nc));
}

void Panel::setBevelInner(BevelCut cut) { bevelInner_ = cut; client_->update(); }
void Panel::setBevelOuter(BevelCut cut) { bevelOuter_ = cut; client_->update(); }
void Panel::setBevelWidth(int width) { bevelWidth_ = width; client_->update(); }
void Panel::setBorderWidth(int width) { borderWidth_ = width; client_->update(); }

void Panel::setBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    layoutClient();
    update();
}

void Panel::setSunkenEdge(bool on)
{
    sunkenEdge_ = on;
    layoutClient();
    update();
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    client_->update();
    accessibleTextsChanged(this);
}

void Panel::setFontSpec(const Font& font)
{
    if (font == font_)
        return;
    const bool colourOnly = onlyColourDiffers(font, font_);
    // A caption not on screen needs no repainting, nor the measuring of its old font.
    const QRect before = client_->isVisible() ? captionRect() : QRect();
    font_ = font;
    notifyFontFollowers(client_, colourOnly);
    // Only the caption shows the font: repainting just where it was and where it is
    // now keeps a recoloured tile with a picture cheap. A new colour alone (each tick of
    // the victory flight) leaves the caption where it was.
    if (client_->isVisible())
        client_->update(colourOnly ? before : before.united(captionRect()));
}

QRect Panel::captionRect() const
{
    if (caption_.isEmpty())
        return {};
    const QFontMetrics metrics(font_.toQFont());
    // The bevels are as wide on every side, so the text is centred on the client's centre.
    const QRect text = metrics.boundingRect(client_->rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    // Room for italic overhang and antialiased edges.
    const int margin = std::max(2, metrics.height() / 4);
    return text.adjusted(-margin, -margin, margin, margin);
}

void Panel::setColor(TColor color)
{
    color_ = color;
    client_->updateOpacity();
    update();
    client_->update();
}

void Panel::resizeEvent(QResizeEvent*) { layoutClient(); }

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (sunkenEdge_) {
        const QRect inner = frame3D(painter, rect(), toQColor(clBtnShadow), toQColor(clBtnHighlight), 1);
        frame3D(painter, inner, toQColor(0x80000015), toQColor(0x80000016), 1);
    } else if (borderStyle_ == BorderStyle::Single) {
        const QColor frame = toQColor(clWindowFrame);
        frame3D(painter, rect(), frame, frame, 1);
    }
}

void Panel::paintClient(QPainter& painter, const QRegion& exposed)
{
    // Rings and fills wholly outside the repainted part (under a tile's picture, say) are
    // left out: clipped away, each still cost Qt a pass over its rows.
    const auto rings = [&](const QRect& outside, const QColor& topLeft, const QColor& bottomRight, int width) {
        return exposed.intersects(outside) ? frame3D(painter, outside, topLeft, bottomRight, width)
                                           : insideRings(outside, width);
    };
    QRect r = client_->rect();
    if (bevelOuter_ != BevelCut::None)
        r = rings(r, bevelTop(bevelOuter_), bevelBottom(bevelOuter_), bevelWidth_);
    r = rings(r, toQColor(color_), toQColor(color_), borderWidth_);
    if (bevelInner_ != BevelCut::None)
        r = rings(r, bevelTop(bevelInner_), bevelBottom(bevelInner_), bevelWidth_);
    if (exposed.intersects(r))
        painter.fillRect(r, toQColor(color_));
    // Where a picture covers the caption, Qt asks only for what lies around it; a large
    // caption costs the most of a repaint even where none of it would be seen.
    if (!caption_.isEmpty() && exposed.intersects(captionRect())) {
        painter.setFont(font_.toQFont());
        painter.setPen(font_.color());
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}


// ---- Image -----------------------------------------------------------------

Image::Image(QWidget* parent) : ControlWidget(parent) {}

void Image::setBitmap(const QImage& bitmap)
{
    bitmap_ = bitmap;
    drawer_ = nullptr;
    // A bitmap in device pixels covers its logical size.
    naturalSize_ = bitmap.deviceIndependentSize().toSize();
    updateOpacity();
    update();
}

void Image::updateOpacity()
{
    // A solid bitmap over the whole area hides what lies beneath: Qt then paints none of
    // it (a desktop tile would otherwise be filled with the panel's colour first).
    const bool covers = stretch_ || (naturalSize_.width() >= width() && naturalSize_.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent, !bitmap_.isNull() && !bitmap_.hasAlphaChannel() && covers);
}

void Image::resizeEvent(QResizeEvent*) { updateOpacity(); }

void Image::setPicture(Drawer drawer, QSize naturalSize)
{
    bitmap_ = QImage();
    drawer_ = std::move(drawer);
    naturalSize_ = naturalSize;
    updateOpacity();
    update();
}

void Image::clear()
{
    bitmap_ = QImage();
    drawer_ = nullptr;
    naturalSize_ = QSize();
    updateOpacity();
    update();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    updateOpacity();
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), naturalSize_);
    if (drawer_)
        drawer_(painter, target);
    else
        painter.drawImage(target, bitmap_);
}


// ---- Label -----------------------------------------------------------------

Label::Label(QWidget* parent, Measured measured)
    : ControlWidget(parent), measuredWhenShown_(measured == Measured::WhenShown)
{
    adjustSize();
}

const FontSource* Label::holder() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* source = dynamic_cast<const FontSource*>(w))
            return source;
    return nullptr;
}

Font Label::fontSpec() const
{
    if (parentFont_)
        if (const FontSource* source = holder())
            return source->fontSpec();
    return font_;
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    adjustSize();
    update();
    accessibleTextsChanged(this);
}

void Label::setFontSpec(const Font& font)
{
    font_ = font;
    parentFont_ = false;
    adjustSize();
    update();
}

void Label::setParentFont(bool on)
{
    parentFont_ = on;
    adjustSize();
    update();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    adjustSize();
}

void Label::setMeasuredWhenShown(bool on)
{
    measuredWhenShown_ = on;
    adjustSize();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void Label::setColor(TColor color)
{
    color_ = color;
    update();
}

void Label::parentFontChanged(bool colourOnly)
{
    if (!parentFont_)
        return;
    if (!colourOnly)
        adjustSize();
    // A tile's number takes a new colour on every flight tick: only the pixels it covers
    // change, a small part of the label beneath which the tile's picture must be drawn again.
    const QRect covered = colourOnly && isEnabled() ? largeText_.coveredArea(size()) : QRect();
    if (covered.isEmpty())
        update();
    else
        update(covered);
}

void Label::adjustSize()
{
    if (!autoSize_ || (measuredWhenShown_ && !isVisible()))
        return;
    const QFontMetrics metrics(fontSpec().toQFont());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void Label::showEvent(QShowEvent* event)
{
    if (measuredWhenShown_)
        adjustSize();
    ControlWidget::showEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), toQColor(color_));
    const Font font = fontSpec();
    painter.setFont(font.toQFont());
    const int flags = static_cast<int>(alignment_) | Qt::TextSingleLine;
    if (!isEnabled()) {
        largeText_.forget();
        // Disabled text is etched: a light copy one pixel down and right, the shadow on it.
        painter.setPen(toQColor(clBtnHighlight));
        painter.drawText(rect().translated(1, 1), flags, caption_);
        painter.setPen(toQColor(clBtnShadow));
        painter.drawText(rect(), flags, caption_);
        return;
    }
    const QFont qfont = painter.font();
    // The painter's scale, not the widget's ratio: rendered into an image, the two differ.
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() && toDevice.dx() == std::round(toDevice.dx())
        && toDevice.dy() == std::round(toDevice.dy()) && LargeText::worthKeeping(qfont, toDevice.m11())) {
        largeText_.draw(painter, rect(), flags, caption_, qfont, font.color(), toDevice.m11());
        return;
    }
    largeText_.forget();
    painter.setPen(font.color());
    painter.drawText(rect(), flags, caption_);
}


void notifyFontFollowers(QWidget* holder, bool colourOnly)
{
    for (QObject* child : holder->children())
        if (auto* label = dynamic_cast<Label*>(child))
            label->parentFontChanged(colourOnly);
}

bool onlyColourDiffers(const Font& a, const Font& b)
{
    Font recoloured = a;
    recoloured.Color = b.Color;
    return recoloured == b;
}

// ---- Bevel -----------------------------------------------------------------

Bevel::Bevel(QWidget* parent, Shape shape, BevelCut cut) : QWidget(parent), shape_(shape), cut_(cut)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor top = bevelTop(cut_);
    const QColor bottom = bevelBottom(cut_);
    if (shape_ == Shape::Box) {
        frame3D(painter, rect(), top, bottom, 1);
    } else {
        const QRect r = rect();
        frame3D(painter, r.adjusted(0, 0, -1, -1), top, top, 1);
        frame3D(painter, r.adjusted(1, 1, 0, 0), bottom, bottom, 1);
    }
}

} // namespace platform
