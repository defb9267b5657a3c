#include "platform/Widgets.h"

#include "platform/Application.h"
#include "platform/ButtonGlyphs.h"

#include <QApplication>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QMouseEvent>
#include <QTabBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace platform {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    setMouseTracking(true);
    tabBar()->setMouseTracking(true);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!selectingFromCode_ && OnChange)
            guarded(OnChange);
    });
}

ControlWidget* PageControl::addPage(const QString& objectName, const QString& caption)
{
    auto* page = new ControlWidget;
    page->setObjectName(objectName);
    selectingFromCode_ = true;
    addTab(page, caption);
    selectingFromCode_ = false;
    return page;
}

void PageControl::setActivePage(QWidget* page)
{
    setActivePageIndex(indexOf(page));
}

void PageControl::setActivePageIndex(int index)
{
    selectingFromCode_ = true;
    setCurrentIndex(index);
    selectingFromCode_ = false;
}

namespace {

// A grid cell's text starts this many pixels in from the cell's left edge.
constexpr int kCellTextIndent = 2;

// The text of a cell or a header: one line from the indent on, cut off at the cell's
// edge, never shortened with an ellipsis, so a text that fits is always seen whole.
void drawCellText(QPainter* painter, const QRect& cell, const QString& text)
{
    painter->save();
    painter->setClipRect(cell, Qt::IntersectClip);
    painter->drawText(cell.adjusted(kCellTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);
    painter->restore();
}

class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear(); // the style draws the background, the selection and the focus only
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        painter->save();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        painter->restore();
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                                 : QPalette::Inactive;
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                          : QPalette::Text));
        drawCellText(painter, cell.rect, text);
    }
};

class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader section;
        initStyleOption(&section);
        section.rect = rect;
        section.section = logicalIndex;
        section.state |= QStyle::State_Raised;
        // The style leaves the painter's clipping changed behind it.
        painter->save();
        style()->drawControl(QStyle::CE_Header, &section, painter, this);
        painter->restore();
        painter->setFont(font());
        painter->setPen(palette().color(QPalette::ButtonText));
        drawCellText(painter, rect, model()->headerData(logicalIndex, orientation()).toString());
    }

    // Measured as drawn, in the header's own font. Qt's measure takes the font in bold:
    // loading that typeface for nothing was a good part of the grid's creation. The
    // columns are sized by the program or the player, never to their headings, so a
    // header of fixed height has nothing to measure, and its font need not load before
    // the grid is first shown.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        if (minimumHeight() == maximumHeight())
            return {sectionSize(logicalIndex), height()};
        const QFontMetrics metrics(font());
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        return {2 * kCellTextIndent + metrics.horizontalAdvance(text), metrics.height()};
    }
};

} // namespace

void PageControl::mouseMoveEvent(QMouseEvent*) { mouseMove(this); }

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    // The tabs belong to the page control: moving over them is moving over it.
    if (watched == tabBar() && event->type() == QEvent::MouseMove)
        mouseMove(this);
    return QTabWidget::eventFilter(watched, event);
}

StringGrid::StringGrid(QWidget* parent, int columns, int rows) : QTableWidget(parent)
{
    // The cells come once the grid's own header is in place: Qt's header would measure
    // its sections in bold for the row of column headings first.
    setHorizontalHeader(new GridHeader(this));
    verticalHeader()->hide();
    setRowCount(rows - 1);
    setColumnCount(columns);
    setItemDelegate(new GridCellDelegate(this));
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    for (int c = 0; c < columns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
}

QString StringGrid::Cells(int col, int row) const
{
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
    return cell ? cell->text() : QString();
}

void StringGrid::setCells(int col, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(col)->setText(text);
        return;
    }
    QTableWidgetItem* cell = item(row - 1, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row - 1, col, cell);
    }
    cell->setText(text);
}

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(height);
}

void StringGrid::setFontSpec(const Font& font)
{
    setFont(font.toQFont());
    horizontalHeader()->setFont(font.toQFont());
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Names that differ only in letter case are different names: completion offers a
    // listed name only for the same letters, so Enter never swaps a typed "вася" for "Вася".
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Names in any script: the edit takes whatever text is typed.
    lineEdit()->setValidator(nullptr);
}

void ComboBox::addSorted(const QString& text)
{
    const QString edit = currentText();
    int at = 0;
    while (at < count() && QString::localeAwareCompare(itemText(at), text) <= 0)
        ++at;
    insertItem(at, text);
    setEditText(edit);
}

bool ComboBox::containsExactly(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text)
            return true;
    return false;
}

BitBtn::BitBtn(QWidget* parent, const QString& caption, Kind kind) : QPushButton(caption, parent)
{
    if (kind == Kind::Ok)
        setIcon(buttonGlyph(ButtonGlyph::Ok));
    else if (kind == Kind::Cancel)
        setIcon(buttonGlyph(ButtonGlyph::Cancel));
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            guarded(OnClick);
    });
}

void BitBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    event->accept();
    if (OnMouseMove) {
        const Handler handler = OnMouseMove;
        guarded([&] { handler(this); });
    }
}

} // namespace platform
