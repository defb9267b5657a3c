// Entry point of the widget tests: a QApplication on Qt's offscreen platform, with
// error boxes and beeps recorded instead of shown.
#include "platform/Application.h"
#include "platform/Font.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Nothing a test does may reach the player's own registry store.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    // The tests read the game's Russian texts whatever the machine's locale: no catalogue
    // is installed here (the game installs the locale's at start-up, the tests never do),
    // and Russian is the language of the texts as written.
    platform::installFontSubstitutions();
    platform::Application::setTestMode(true);
    return RUN_ALL_TESTS();
}
