// The popup menu built from its item tree.
#include "platform/Menu.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace platform;

TEST(Menu, TheQtMenuMirrorsTheItems)
{
    ImageList images;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    images.Add(red);
    EXPECT_EQ(images.at(0).size(), QSize(32, 32));

    MenuItem root;
    MenuItem* first = root.Add(std::make_unique<MenuItem>(QStringLiteral("Первый"), 0));
    first->Default = true;
    first->Checked = true;
    first->RadioItem = true;
    root.Add(std::make_unique<MenuItem>(MenuItem::kSeparator));
    MenuItem* hidden = root.Add(std::make_unique<MenuItem>(QStringLiteral("Скрытый")));
    hidden->Visible = false;
    MenuItem* sub = root.Add(std::make_unique<MenuItem>(QStringLiteral("Подменю"), 5)); // no such picture
    sub->Add(std::make_unique<MenuItem>(QStringLiteral("Внутри")));
    int clicks = 0;
    sub->Items(0)->OnClick = [&](MenuItem* sender) {
        EXPECT_EQ(sender->Caption, QStringLiteral("Внутри"));
        ++clicks;
    };

    std::unique_ptr<QMenu> menu(buildMenu(root, &images, nullptr));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isVisible());
    EXPECT_TRUE(actions[3]->icon().isNull());
    ASSERT_NE(actions[3]->menu(), nullptr);
    actions[3]->menu()->actions()[0]->trigger();
    EXPECT_EQ(clicks, 1);
}

TEST(Menu, ItemsCanBeInsertedMovedAndRemoved)
{
    MenuItem root;
    root.Add(std::make_unique<MenuItem>(QStringLiteral("a")));
    root.Add(std::make_unique<MenuItem>(QStringLiteral("c")));
    MenuItem* b = root.Insert(1, std::make_unique<MenuItem>(QStringLiteral("b")));
    EXPECT_EQ(root.IndexOf(b), 1);
    auto moved = root.Remove(2);
    root.Insert(0, std::move(moved));
    EXPECT_EQ(root.Items(0)->Caption, QStringLiteral("c"));
    root.Delete(0);
    EXPECT_EQ(root.Count(), 2);
}

// A recent picture's icon made while the menu is open shows in it at once, also in a
// submenu; after the menu closes nothing listens any more.
TEST(Menu, APictureFinishedWhileTheMenuIsOpenShowsAtOnce)
{
    ImageList images;
    QImage grey(32, 32, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    images.Add(grey);
    images.Add(grey);
    PopupMenu popup;
    popup.Images = &images;
    MenuItem* sub = popup.Items().Add(std::make_unique<MenuItem>(QStringLiteral("Рисунок"), 0));
    sub->Add(std::make_unique<MenuItem>(QStringLiteral("/картинки/кот.jpg"), 1));

    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    QRgb shown = 0, parentShown = 0;
    PopupMenu::popupHookForTests() = [&](PopupMenu* opened) {
        images.Replace(1, red);
        QMenu* submenu = opened->openMenu()->actions()[0]->menu();
        shown = submenu->actions()[0]->icon().pixmap(32, 32).toImage().pixel(16, 16);
        parentShown = opened->openMenu()->actions()[0]->icon().pixmap(32, 32).toImage().pixel(16, 16);
    };
    popup.popup(QPoint(0, 0));
    PopupMenu::popupHookForTests() = nullptr;
    EXPECT_EQ(QColor(shown), QColor(Qt::red));
    EXPECT_EQ(QColor(parentShown), QColor(Qt::gray));
    EXPECT_FALSE(images.OnReplace);
}

// An item's key shows right-aligned beside its caption, and clicks the item only while
// the player could choose it in the menu.
TEST(Menu, AShortCutShowsBesideItsCaptionAndClicksOnlyAnItemThatCanBeChosen)
{
    PopupMenu popup;
    MenuItem& root = popup.Items();
    MenuItem* plain = root.Add(std::make_unique<MenuItem>(QStringLiteral("Без клавиши")));
    MenuItem* open = root.Add(std::make_unique<MenuItem>(QStringLiteral("Открыть")));
    open->ShortCut = QKeySequence(Qt::CTRL | Qt::Key_O);
    MenuItem* sub = root.Add(std::make_unique<MenuItem>(QStringLiteral("Подменю")));
    MenuItem* inner = sub->Add(std::make_unique<MenuItem>(QStringLiteral("Внутри")));
    inner->ShortCut = QKeySequence(Qt::Key_F3);
    inner->SecondaryShortCuts = {QKeySequence(Qt::CTRL | Qt::Key_P)};
    MenuItem* hidden = root.Add(std::make_unique<MenuItem>(QStringLiteral("Скрытый")));
    hidden->ShortCut = QKeySequence(Qt::Key_F4);
    hidden->Visible = false;
    MenuItem* disabled = root.Add(std::make_unique<MenuItem>(QStringLiteral("Недоступный")));
    disabled->ShortCut = QKeySequence(Qt::Key_F5);
    disabled->Enabled = false;

    struct Case { QKeySequence key; MenuItem* found; };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), open}, {QKeySequence(Qt::Key_F3), inner},
        {QKeySequence(Qt::CTRL | Qt::Key_P), inner}, {QKeySequence(Qt::Key_F4), nullptr},
        {QKeySequence(Qt::Key_F5), nullptr}, {QKeySequence(Qt::Key_O), nullptr}, {QKeySequence(), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(root.FindShortCut(c.key), c.found) << c.key.toString().toStdString();
    sub->Visible = false;
    EXPECT_EQ(root.FindShortCut(QKeySequence(Qt::Key_F3)), nullptr);
    sub->Visible = true;
    sub->Enabled = false;
    EXPECT_EQ(root.FindShortCut(QKeySequence(Qt::Key_F3)), nullptr);
    sub->Enabled = true;

    int clicks = 0;
    open->OnClick = [&](MenuItem* sender) {
        EXPECT_EQ(sender, open);
        ++clicks;
    };
    EXPECT_TRUE(popup.IsShortCut(QKeySequence(Qt::CTRL | Qt::Key_O)));
    EXPECT_FALSE(popup.IsShortCut(QKeySequence(Qt::Key_F4)));
    EXPECT_EQ(clicks, 1);

    std::unique_ptr<QMenu> menu(buildMenu(root, nullptr, nullptr));
    const QList<QAction*> actions = menu->actions();
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Без клавиши"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Открыть\tCtrl+O"));
    EXPECT_EQ(actions[2]->menu()->actions()[0]->text(), QStringLiteral("Внутри\tF3"));
    EXPECT_TRUE(actions[1]->shortcut().isEmpty()); // shown only: the window takes the key

    // Drawn: the key's text ends just before the right margin, where an item without a
    // key shows nothing.
    menu->resize(menu->sizeHint());
    const QImage drawn = menu->grab().toImage();
    auto inkAtRight = [&](QAction* action) {
        const QRect r = menu->actionGeometry(action);
        const QRgb background = drawn.pixel(r.right() - 2, r.center().y());
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.right() - 18 - 12; x < r.right() - 18; ++x)
                ink += drawn.pixel(x, y) != background;
        return ink;
    };
    EXPECT_GT(inkAtRight(actions[1]), 0);
    EXPECT_EQ(inkAtRight(actions[0]), 0);
    (void)plain;
}
