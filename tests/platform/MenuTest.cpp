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
