#pragma once
// The larger standard controls: page control, string grid, combo box, buttons.
#include "platform/Controls.h"
#include "platform/Font.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>

namespace platform {

// Pages with tabs. OnChange runs only when the user selects another tab, not when
// code selects a page. OnMouseMove runs for movement over the tabs and the frame
// around the pages, with the page control as Sender; each page is a control of its
// own with its own OnMouseMove.
class PageControl : public QTabWidget, public Control {
public:
    explicit PageControl(QWidget* parent = nullptr);

    ControlWidget* addPage(const QString& objectName, const QString& caption);
    QWidget* ActivePage() const { return currentWidget(); }
    int ActivePageIndex() const { return currentIndex(); }
    void setActivePage(QWidget* page);
    void setActivePageIndex(int index);

    std::function<void()> OnChange;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool selectingFromCode_ = false;
};

// A grid of texts addressed as Cells(column, row); row 0 is the fixed header row.
class StringGrid : public QTableWidget {
public:
    StringGrid(QWidget* parent, int columns, int rows);

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    void setColWidth(int col, int width) { setColumnWidth(col, width); }
    void setDefaultRowHeight(int height);
    void setFontSpec(const Font& font);
};

// An editable text with a drop-down list kept in alphabetical order.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
    // Adds `text` to the list at its sorted place; the edit text stays as it was.
    void addSorted(const QString& text);
    bool containsExactly(const QString& text) const;
};

// A push button with the platform's glyph for OK or Cancel. Mouse movement over it
// stays with it and runs its OnMouseMove, with the button as Sender. The window's
// default button (setDefault) is pressed by Enter, its cancel button by Esc.
class BitBtn : public QPushButton {
public:
    enum class Kind { Custom, Ok, Cancel };
    BitBtn(QWidget* parent, const QString& caption, Kind kind = Kind::Custom);

    std::function<void()> OnClick;
    Handler OnMouseMove;

    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool cancel_ = false;
};

} // namespace platform
