#include "platform/Menu.h"

#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Keys.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QPointer>

#include <utility>

namespace platform {

namespace {

QImage iconSized(const QImage& image)
{
    const int side = ImageList::kSize;
    return image.size() == QSize(side, side) ? image
                                             : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void ImageList::Add(const QImage& image) { images_.push_back({iconSized(image), {}}); }

void ImageList::AddDrawnLater(std::function<QImage()> draw) { images_.push_back({QImage(), std::move(draw)}); }

void ImageList::Replace(int index, const QImage& image)
{
    if (!valid(index))
        return;
    images_[static_cast<size_t>(index)] = {iconSized(image), {}};
    if (OnReplace)
        OnReplace(index);
}

const QImage& ImageList::at(int index) const
{
    Entry& entry = images_.at(static_cast<size_t>(index));
    if (entry.draw)
        entry.image = iconSized(std::exchange(entry.draw, {})());
    return entry.image;
}

MenuItem::MenuItem(QString caption, int imageIndex) : Caption(std::move(caption)), ImageIndex(imageIndex) {}

MenuItem* MenuItem::Add(std::unique_ptr<MenuItem> item)
{
    return Insert(Count(), std::move(item));
}

MenuItem* MenuItem::Insert(int index, std::unique_ptr<MenuItem> item)
{
    MenuItem* raw = item.get();
    items_.insert(items_.begin() + std::clamp(index, 0, Count()), std::move(item));
    return raw;
}

std::unique_ptr<MenuItem> MenuItem::Remove(int index)
{
    auto it = items_.begin() + index;
    std::unique_ptr<MenuItem> item = std::move(*it);
    items_.erase(it);
    return item;
}

int MenuItem::IndexOf(const MenuItem* item) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == item)
            return i;
    return -1;
}

void MenuItem::Click()
{
    if (OnClick) {
        const auto handler = OnClick;
        guarded([&] { handler(this); });
    }
}

MenuItem* MenuItem::FindShortCut(const QKeySequence& key)
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& item : items_) {
        if (!item->Visible || !item->Enabled || item->isSeparator())
            continue;
        if (item->Count() > 0) {
            if (MenuItem* found = item->FindShortCut(key))
                return found;
        } else if (item->ShortCut == key || item->SecondaryShortCuts.contains(key)) {
            return item.get();
        }
    }
    return nullptr;
}

namespace {

constexpr int kCheckColumn = 18;
constexpr int kPictureGap = 4;
constexpr int kItemHeight = ImageList::kSize + 6;
// The shortcut's text ends this far from the item's right edge, where a submenu's
// arrow would stand.
constexpr int kShortCutMargin = 18;

// Qt's menu hands the style an item's caption and shortcut as one text, a tab between.
QString captionOf(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? text : text.left(tab);
}

QString shortCutOf(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab + 1);
}

// Draws our menu items: check column, 32 x 32 picture, caption (bold for the
// default item), submenu arrow.
class MenuStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SmallIconSize)
            return ImageList::kSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type != CT_MenuItem)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = static_cast<const QStyleOptionMenuItem*>(option);
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {size.width(), 8};
        // The menu adds the width of the widest shortcut to every item by itself.
        const QFontMetrics metrics(item->font);
        const int text = metrics.horizontalAdvance(captionOf(item->text));
        return {kCheckColumn + ImageList::kSize + 2 * kPictureGap + text + 40, kItemHeight};
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuItem) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const auto* item = static_cast<const QStyleOptionMenuItem*>(option);
        const QRect r = item->rect;
        const QPalette& pal = item->palette;
        painter->save();
        painter->fillRect(r, pal.color(QPalette::Window));
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            // Two rows of whole pixels, so the etched line stays crisp at any scale.
            const QRect line(r.left() + 4, r.center().y(), r.width() - 8, 1);
            painter->fillRect(line, pal.color(QPalette::Dark));
            painter->fillRect(line.translated(0, 1), pal.color(QPalette::Light));
            painter->restore();
            return;
        }
        const bool selected = (item->state & State_Selected) && (item->state & State_Enabled);
        if (selected)
            painter->fillRect(r, pal.color(QPalette::Highlight));
        const QColor textColor = !(item->state & State_Enabled) ? pal.color(QPalette::Disabled, QPalette::Text)
                                 : selected                      ? pal.color(QPalette::HighlightedText)
                                                                 : pal.color(QPalette::Text);
        if (item->checked)
            drawCheck(painter, QRect(r.left(), r.top(), kCheckColumn, r.height()), textColor,
                      item->checkType == QStyleOptionMenuItem::Exclusive);
        const QRect picture(r.left() + kCheckColumn, r.top() + (r.height() - ImageList::kSize) / 2,
                            ImageList::kSize, ImageList::kSize);
        if (!item->icon.isNull())
            painter->drawPixmap(picture, item->icon.pixmap(ImageList::kSize, ImageList::kSize));
        const QRect text(picture.right() + 1 + kPictureGap * 2, r.top(), r.width(), r.height());
        painter->setFont(item->font);
        painter->setPen(textColor);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextSingleLine,
                          captionOf(item->text));
        if (const QString shortCut = shortCutOf(item->text); !shortCut.isEmpty())
            painter->drawText(r.adjusted(0, 0, -kShortCutMargin, 0),
                              Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, shortCut);
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            QPainterPath arrow;
            const int x = r.right() - 10, y = r.center().y();
            arrow.moveTo(x, y - 4);
            arrow.lineTo(x + 4, y);
            arrow.lineTo(x, y + 4);
            arrow.closeSubpath();
            painter->fillPath(arrow, textColor);
        }
        painter->restore();
    }

private:
    static void drawCheck(QPainter* painter, const QRect& box, const QColor& color, bool radio)
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(box).center();
        if (radio) {
            painter->setBrush(color);
            painter->setPen(Qt::NoPen);
            painter->drawEllipse(c, 3.0, 3.0);
        } else {
            painter->setPen(QPen(color, 2));
            painter->drawPolyline(QPolygonF({c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)}));
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
};

QStyle* menuStyle()
{
    static QPointer<MenuStyle> style;
    if (!style)
        style = new MenuStyle;
    return style;
}

} // namespace

QMenu* buildMenu(MenuItem& parentItem, const ImageList* images, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setStyle(menuStyle());
    menu->setSeparatorsCollapsible(false);
    QActionGroup* radios = nullptr;
    for (int i = 0; i < parentItem.Count(); ++i) {
        MenuItem* item = parentItem.Items(i);
        if (item->isSeparator()) {
            menu->addSeparator()->setVisible(item->Visible);
            continue;
        }
        QAction* action = nullptr;
        if (item->Count() > 0) {
            QMenu* sub = buildMenu(*item, images, menu);
            sub->setTitle(item->Caption);
            action = menu->addMenu(sub);
        } else {
            // The shortcut is shown only: the window that owns the menu takes the key,
            // so a Qt shortcut of the action would be a second way for it to act.
            const QString shortCut = item->ShortCut.toString(QKeySequence::PortableText);
            action = menu->addAction(shortCut.isEmpty() ? item->Caption : item->Caption + u'\t' + shortCut);
            QObject::connect(action, &QAction::triggered, menu, [item] { item->Click(); });
        }
        if (images && images->valid(item->ImageIndex)) {
            action->setIcon(QIcon(QPixmap::fromImage(images->at(item->ImageIndex))));
            action->setData(item->ImageIndex);
        }
        action->setVisible(item->Visible);
        action->setEnabled(item->Enabled);
        if (item->Checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item->RadioItem) {
            if (!radios)
                radios = new QActionGroup(menu);
            action->setCheckable(true);
            action->setChecked(item->Checked);
            radios->addAction(action);
        }
        if (item->Default) {
            QFont bold = menu->font();
            bold.setBold(true);
            action->setFont(bold);
        }
    }
    return menu;
}

PopupMenu::PopupMenu(QObject* parent) : QObject(parent) {}
PopupMenu::~PopupMenu() = default;

std::function<void(PopupMenu*)>& PopupMenu::popupHookForTests()
{
    static std::function<void(PopupMenu*)> hook;
    return hook;
}

bool PopupMenu::IsShortCut(const QKeySequence& key)
{
    MenuItem* item = root_.FindShortCut(key);
    if (item)
        item->Click();
    return item != nullptr;
}

bool PopupMenu::IsShortCut(const QKeyEvent* event)
{
    for (const QKeySequence& key : shortCutsOf(event))
        if (IsShortCut(key))
            return true;
    return false;
}

void PopupMenu::popup(const QPoint& globalPos, Start start)
{
    QMenu* menu = buildMenu(root_, Images, nullptr);
    open_ = menu;
    if (start == Start::FirstItemActive) {
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }
    // A picture finished while the menu is open (a recent picture's icon) shows at once.
    std::function<void(int)> earlier;
    if (Images) {
        earlier = std::exchange(Images->OnReplace, [this, menu](int index) {
            for (QAction* action : menu->findChildren<QAction*>())
                if (action->data().isValid() && action->data().toInt() == index)
                    action->setIcon(QIcon(QPixmap::fromImage(Images->at(index))));
        });
    }
    if (popupHookForTests()) {
        // Tests inspect the built menu instead of running its modal loop.
        popupHookForTests()(this);
    } else {
        menu->exec(globalPos);
    }
    if (Images)
        Images->OnReplace = std::move(earlier);
    open_ = nullptr;
    menu->deleteLater();
}

} // namespace platform
