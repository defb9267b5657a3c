// Сдвигунки: start-up of the program.
#include "app/Form1.h"
#include "app/StartUp.h"
#include "app/Windows.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The board's snapshot and the window placement need X11; Wayland sessions run us
    // through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    app::beforeApplication();
    QApplication application(argc, argv);
    app::startUp(QStringLiteral(SDV_APP_ID));
    app::Form1->show();
    const int status = application.exec();

    platform::guarded([] { app::Form1->FormDestroy(); });
    app::destroyWindows();
    return status;
}
