// The application's identity: the reverse-DNS id names the application and its desktop
// file, and every window gets the application icon without setting one of its own. A
// process of its own, since it changes global state.
#include "platform/Application.h"
#include "platform/Form.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace platform;

TEST(Identity, NamesTheApplicationAndGivesEveryWindowTheIcon)
{
    Application::setDesktopIdentity(QStringLiteral("org.example.game"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("org.example.game"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.game"));

    // The game sets its icon once the board is painted: a window made before gets it too.
    Form form;
    QPixmap picture(32, 32);
    picture.fill(Qt::darkBlue);
    Application::setIcon(QIcon(picture));
    QMessageBox box;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&box)}) {
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixelColor(16, 16), QColor(Qt::darkBlue));
    }
}
