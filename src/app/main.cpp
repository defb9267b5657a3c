// Сдвигунки: start-up of the program.
#include "app/Form1.h"
#include "app/SessionEnd.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Font.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The board's snapshot and the window placement need X11; Wayland sessions run us
    // through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    platform::Application::setTitle(QStringLiteral("Сдвигунки"));

    app::createWindows();
    app::Form1->LoadIconsAtStartUp();
    app::closeMainWindowOnSessionEnd();
    app::Form1->show();
    const int status = application.exec();

    platform::guarded([] { app::Form1->FormDestroy(); });
    app::destroyWindows();
    return status;
}
