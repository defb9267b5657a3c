#include "platform/Widgets.h"

#include "platform/Application.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QSignalBlocker>
#include <QStyle>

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

void PageControl::mouseMoveEvent(QMouseEvent*) { mouseMove(this); }

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    // The tabs belong to the page control: moving over them is moving over it.
    if (watched == tabBar() && event->type() == QEvent::MouseMove)
        mouseMove(this);
    return QTabWidget::eventFilter(watched, event);
}

StringGrid::StringGrid(QWidget* parent, int columns, int rows) : QTableWidget(rows - 1, columns, parent)
{
    verticalHeader()->hide();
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
        setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton));
    else if (kind == Kind::Cancel)
        setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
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
