#pragma once
// The small input controls of the game's dialogs: radio list, check box, one-line
// edit and group box. Like the other controls they are placed relative to their
// parent, carry a Tag, and raise OnClick with themselves as Sender; a change made by
// code raises no OnClick (an edit's OnChange runs for every change, also from code).
// Mouse movement over them stays with them: the window under them sees none of it.
#include "platform/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace platform {

// A captioned frame whose children are placed relative to its top-left corner, so
// they leave room for the caption themselves.
class GroupBox : public QGroupBox, public Control {
public:
    explicit GroupBox(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    void setFontSpec(const Font& font) { setFont(font.toQFont()); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A captioned frame with one radio item per line of Items. OnClick runs when the
// player picks another item; a click on the chosen item or on the frame runs nothing.
class RadioGroup : public QGroupBox, public Control {
public:
    explicit RadioGroup(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    void setFontSpec(const Font& font);

    const QStringList& Items() const { return items_; }
    // The chosen item stays chosen if it is still there, else the last item is.
    void setItems(const QStringList& items);

    // -1: no item chosen.
    int ItemIndex() const { return index_; }
    // Below -1 means -1, past the last item means the last item.
    void setItemIndex(int index);

    QRadioButton* button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showIndex();
    void arrange();
    void picked(int index);

    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
};

// A check box. OnClick runs when the player toggles it; setChecked does not run it.
class CheckBox : public QCheckBox, public Control {
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    void setFontSpec(const Font& font) { setFont(font.toQFont()); }
    bool Checked() const { return isChecked(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A one-line edit that takes any text. OnChange runs at every change of the text,
// typed or set by code; OnClick at a click in it.
class Edit : public QLineEdit, public Control {
public:
    explicit Edit(QWidget* parent = nullptr, const QString& text = {});

    QString Text() const { return text(); }
    void setFontSpec(const Font& font) { setFont(font.toQFont()); }

    Handler OnChange;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace platform
