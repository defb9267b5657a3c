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
    platform::installFontSubstitutions();
    platform::Application::setTestMode(true);
    return RUN_ALL_TESTS();
}
