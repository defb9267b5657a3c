#pragma once
// The popup menu, drawn by ourselves: every item has a 32 x 32 picture beside its
// caption; a check mark shows together with the picture; the default item is bold;
// items may be radio items, hidden, or open a submenu, and an item's shortcut key shows
// right-aligned beside its caption. The item tree is the model; the Qt menu is built
// from it each time the menu opens.
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QMenu;

namespace platform {

class ImageList {
public:
    static constexpr int kSize = 32;

    int Count() const { return static_cast<int>(images_.size()); }
    void Add(const QImage& image); // scaled to 32 x 32 if needed
    // Takes a place now and draws its picture only when it is first asked for: the menu's
    // own pictures are drawn on its first showing, not during the start-up.
    void AddDrawnLater(std::function<QImage()> draw);
    // Puts a finished picture in a place reserved earlier; an index outside the list is ignored.
    void Replace(int index, const QImage& image);
    const QImage& at(int index) const;
    bool valid(int index) const { return index >= 0 && index < Count(); }
    QRgb BkColor = 0;
    // Told of every picture put in its place by Replace (an open menu shows it at once).
    std::function<void(int index)> OnReplace;

private:
    struct Entry {
        QImage image;
        std::function<QImage()> draw; // set until the picture is drawn
    };
    mutable std::vector<Entry> images_;
};

class MenuItem {
public:
    explicit MenuItem(QString caption = {}, int imageIndex = -1);

    static constexpr const char* kSeparator = "-";

    QString Caption;
    int ImageIndex = -1;
    bool Checked = false;
    bool Default = false;
    bool RadioItem = false;
    bool Visible = true;
    bool Enabled = true;
    int GroupIndex = 0;
    // The key that clicks the item from its window, shown beside the caption; keys in
    // SecondaryShortCuts click it too without being shown.
    QKeySequence ShortCut;
    QList<QKeySequence> SecondaryShortCuts;
    std::function<void(MenuItem* sender)> OnClick;

    bool isSeparator() const { return Caption == QLatin1String(kSeparator); }

    // Submenu items.
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    MenuItem* Add(std::unique_ptr<MenuItem> item);
    MenuItem* Insert(int index, std::unique_ptr<MenuItem> item);
    std::unique_ptr<MenuItem> Remove(int index);
    int IndexOf(const MenuItem* item) const;
    void Delete(int index) { Remove(index); }

    // Runs the click handler as the event dispatch does.
    void Click();

    // The item below this one, at any depth, that `key` clicks: shown and enabled, in a
    // submenu that is shown and enabled too, as the player could reach it in the menu.
    MenuItem* FindShortCut(const QKeySequence& key);

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class PopupMenu : public QObject {
public:
    explicit PopupMenu(QObject* parent = nullptr);
    ~PopupMenu() override;

    MenuItem& Items() { return root_; }
    ImageList* Images = nullptr;

    // Opens the menu at a screen position and returns once it has closed. Opened from
    // the keyboard, it may start with its first item active, so Enter chooses it.
    enum class Start { NoItemActive, FirstItemActive };
    void popup(const QPoint& globalPos, Start start = Start::NoItemActive);

    // Clicks the item whose shortcut `key` is, if there is one the player could choose
    // now; true when one was clicked.
    bool IsShortCut(const QKeySequence& key);
    // The same for a key pressed in the window that owns the menu.
    bool IsShortCut(const QKeyEvent* event);

    // The Qt menu of the latest popup while it is open (tests and automation).
    QMenu* openMenu() const { return open_; }
    static std::function<void(PopupMenu*)>& popupHookForTests();

private:
    MenuItem root_;
    QMenu* open_ = nullptr;
};

// Builds a Qt menu for `item`'s children, drawn by our menu style.
QMenu* buildMenu(MenuItem& item, const ImageList* images, QWidget* parent);

} // namespace platform
