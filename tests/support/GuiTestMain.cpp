// Entry point of the widget tests: a QApplication on Qt's offscreen platform, with
// error boxes and beeps recorded instead of shown.
#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::Application::setTestMode(true);
    return RUN_ALL_TESTS();
}
