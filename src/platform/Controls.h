#pragma once
// The controls the game's windows are built from, with the semantics the game relies
// on: positions relative to the parent's client area, a Tag, reassignable click and
// mouse-move handlers that receive the control that raised the event (Sender), and a
// popup menu opened by a right click.
#include "platform/Font.h"
#include "platform/LargeText.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

class PopupMenu;
using Handler = std::function<void(QObject* sender)>;

enum class BevelCut { None, Lowered, Raised };
enum class BorderStyle { None, Single };

class Control {
public:
    virtual ~Control() = default;

    int Tag = 0;
    Handler OnClick;
    Handler OnMouseMove;
    PopupMenu* Popup = nullptr;

    // The control a Qt object stands for, or nullptr.
    static Control* of(QObject* object);

protected:
    // Mouse plumbing shared by the QWidget-based controls; `sender` is the control.
    void mousePress(QObject* sender, QMouseEvent* event);
    void mouseRelease(QObject* sender, QWidget* area, QMouseEvent* event);
    void mouseMove(QObject* sender);
    void contextMenu(QContextMenuEvent* event);

private:
    bool pressed_ = false;
};

// A widget that is a control: its mouse input raises the control's events, with
// itself as Sender.
class ControlWidget : public QWidget, public Control {
public:
    explicit ControlWidget(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Anything whose font its child labels may follow.
class FontSource {
public:
    virtual ~FontSource() = default;
    virtual Font fontSpec() const = 0;
};

// Draws Windows' Frame3D: `width` rings, top-left in one colour, bottom-right in the other.
// Returns the rectangle inside the rings.
QRect frame3D(class QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight, int width);
// The rectangle frame3D leaves inside `width` rings, without drawing them.
QRect insideRings(QRect rect, int width);

class PanelClient;

class Panel : public ControlWidget, public FontSource {
public:
    explicit Panel(QWidget* parent = nullptr);

    // Child controls belong here: positions are relative to the client area, which
    // lies inside the panel's border.
    QWidget* client() const;

    BevelCut bevelInner() const { return bevelInner_; }
    BevelCut bevelOuter() const { return bevelOuter_; }
    int bevelWidth() const { return bevelWidth_; }
    BorderStyle borderStyle() const { return borderStyle_; }
    int borderWidth() const { return borderWidth_; }
    void setBevelInner(BevelCut cut);
    void setBevelOuter(BevelCut cut);
    void setBevelWidth(int width);
    void setBorderStyle(BorderStyle style);
    void setBorderWidth(int width);
    // The sunken two-pixel edge of a bordered panel in the 3D look.
    void setSunkenEdge(bool on);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Font fontSpec() const override { return font_; }
    void setFontSpec(const Font& font);
    TColor color() const { return color_; }
    void setColor(TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PanelClient;
    int nonClientWidth() const;
    // Where the caption is drawn in the client area, with a margin.
    QRect captionRect() const;
    void layoutClient();
    // `exposed`: the part of the client being repainted.
    void paintClient(QPainter& painter, const QRegion& exposed);

    PanelClient* client_ = nullptr;
    BevelCut bevelInner_ = BevelCut::None;
    BevelCut bevelOuter_ = BevelCut::Raised;
    int bevelWidth_ = 1;
    BorderStyle borderStyle_ = BorderStyle::None;
    int borderWidth_ = 0;
    bool sunkenEdge_ = false;
    QString caption_;
    Font font_;
    TColor color_ = clBtnFace;
};

// A picture area: a bitmap drawn unscaled or stretched, or any drawable picture.
class Image : public ControlWidget {
public:
    using Drawer = std::function<void(QPainter&, const QRect&)>;

    explicit Image(QWidget* parent = nullptr);

    void setBitmap(const QImage& bitmap);
    const QImage& bitmap() const { return bitmap_; }
    // A picture that draws itself into a rectangle (a metafile, a decoded photo).
    void setPicture(Drawer drawer, QSize naturalSize);
    void clear();
    bool isEmpty() const { return bitmap_.isNull() && !drawer_; }
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateOpacity();

    QImage bitmap_;
    Drawer drawer_;
    QSize naturalSize_;
    bool stretch_ = false;
};

// A line of text. With AutoSize it takes the size of its text; with ParentFont it
// follows the font of the panel or window that holds it, also when that changes.
class Label : public ControlWidget {
public:
    // When the label measures its text: at once (and whenever its text or font changes),
    // or only once it is first shown (see setMeasuredWhenShown).
    enum class Measured { Now, WhenShown };
    explicit Label(QWidget* parent = nullptr, Measured measured = Measured::Now);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Font fontSpec() const;
    void setFontSpec(const Font& font); // turns ParentFont off
    bool parentFont() const { return parentFont_; }
    void setParentFont(bool on);
    void setAutoSize(bool on);
    // For a label whose size nothing reads before it shows: it measures its text when
    // first shown, so that a typeface only it uses is not loaded until then. Made so, a
    // label does not measure even the window's font it starts with.
    void setMeasuredWhenShown(bool on);
    void setAlignment(Qt::Alignment alignment);
    void setTransparent(bool on);
    void setColor(TColor color);

    // Called by the holder when its font changed; a change of colour alone leaves the
    // label's size as it is, and repaints only what its text covers.
    void parentFontChanged(bool colourOnly = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void adjustSize();
    const FontSource* holder() const;

    QString caption_;
    Font font_;
    bool parentFont_ = true;
    bool autoSize_ = true;
    bool measuredWhenShown_ = false;
    bool transparent_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    TColor color_ = clBtnFace;
    LargeText largeText_;
};

// A lowered or raised frame; it takes no mouse input.
class Bevel : public QWidget {
public:
    enum class Shape { Box, Frame };
    explicit Bevel(QWidget* parent = nullptr, Shape shape = Shape::Box, BevelCut cut = BevelCut::Lowered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    BevelCut cut_;
};

// Tells every label that follows `holder`'s font that it changed (only its colour, when
// `colourOnly`).
void notifyFontFollowers(QWidget* holder, bool colourOnly = false);

// Whether two fonts differ in their colour alone, so that text in them takes the same room.
bool onlyColourDiffers(const Font& a, const Font& b);

} // namespace platform
