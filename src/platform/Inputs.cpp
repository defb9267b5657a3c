#include "platform/Inputs.h"

#include "platform/Application.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace platform {

namespace {
void runClick(Control& control, QObject* sender)
{
    if (control.OnClick) {
        const Handler handler = control.OnClick; // the handler may reassign OnClick
        guarded([&] { handler(sender); });
    }
}
} // namespace

// ---- GroupBox --------------------------------------------------------------

GroupBox::GroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent)
{
    setMouseTracking(true);
}

void GroupBox::mousePressEvent(QMouseEvent* e) { mousePress(this, e); }
void GroupBox::mouseReleaseEvent(QMouseEvent* e) { mouseRelease(this, this, e); }
void GroupBox::mouseMoveEvent(QMouseEvent*) { mouseMove(this); }
void GroupBox::contextMenuEvent(QContextMenuEvent* e) { contextMenu(e); }

// ---- RadioGroup ------------------------------------------------------------

RadioGroup::RadioGroup(QWidget* parent, const QString& caption) : QGroupBox(caption, parent)
{
    // Moves over the items come here too, as the items do not track the mouse.
    setMouseTracking(true);
}

void RadioGroup::setFontSpec(const Font& font)
{
    setFont(font.toQFont());
    arrange();
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        connect(button, &QRadioButton::clicked, this, [this, i] { picked(i); });
        button->show();
        buttons_.push_back(button);
    }
    index_ = std::min(index_, static_cast<int>(items_.size()) - 1);
    showIndex();
    arrange();
}

void RadioGroup::setItemIndex(int index)
{
    index_ = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    showIndex();
}

void RadioGroup::showIndex()
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // An exclusive item refuses to be unchecked, and "no item chosen" needs that.
        buttons_[i]->setAutoExclusive(false);
        buttons_[i]->setChecked(static_cast<int>(i) == index_);
        buttons_[i]->setAutoExclusive(true);
    }
}

void RadioGroup::picked(int index)
{
    if (index == index_)
        return;
    index_ = index;
    runClick(*this, this);
}

// The items share the height inside the frame evenly, in one column.
void RadioGroup::arrange()
{
    if (buttons_.empty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int count = static_cast<int>(buttons_.size());
    const int room = inside.height() - 2;
    const int itemHeight = std::max(1, room / count);
    const int top = inside.top() + 1 + (room % count) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * itemHeight, std::max(1, width() - 10), itemHeight);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::mouseMoveEvent(QMouseEvent*) { mouseMove(this); }
void RadioGroup::contextMenuEvent(QContextMenuEvent* e) { contextMenu(e); }

// ---- CheckBox --------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent)
{
    setMouseTracking(true);
    // `clicked` comes from the player only: setChecked does not emit it.
    connect(this, &QCheckBox::clicked, this, [this] { runClick(*this, this); });
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QCheckBox::mouseMoveEvent(event);
    event->accept();
    mouseMove(this);
}

void CheckBox::contextMenuEvent(QContextMenuEvent* e) { contextMenu(e); }

// ---- Edit ------------------------------------------------------------------

Edit::Edit(QWidget* parent, const QString& text) : QLineEdit(parent)
{
    // Given after construction, the text is shaped once, in the parent's font: QLineEdit
    // lays out a text it is constructed with in Qt's default font first.
    setText(text);
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            const Handler handler = OnChange;
            guarded([&] { handler(this); });
        }
    });
}

void Edit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    mousePress(this, event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    mouseRelease(this, this, event);
}

void Edit::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept();
    mouseMove(this);
}

void Edit::contextMenuEvent(QContextMenuEvent* event)
{
    // Without a popup menu of its own the edit keeps its cut-and-paste menu.
    if (Popup)
        contextMenu(event);
    else
        QLineEdit::contextMenuEvent(event);
}

} // namespace platform
