// Сдвигунки: start-up of the program.
#include "app/Form1.h"
#include "app/SessionEnd.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace {

// The game's icon at every size drawn for it, built into the program.
QIcon applicationIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("sdvigunki.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    // The board's snapshot and the window placement need X11; Wayland sessions run us
    // through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The store opens while Qt starts up: the main window's creation takes it over.
    platform::Registry::openInAdvance();
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    platform::Application::setTitle(QStringLiteral("Сдвигунки"));
    platform::Application::setDesktopIdentity(QStringLiteral(SDV_APP_ID), applicationIcon());
    // Qt's own texts (dialog buttons, the file dialog) in Russian like the rest of the game.
    platform::Application::loadQtTranslations(QStringLiteral("ru"));

    app::createWindows();
    app::Form1->LoadIconsAtStartUp();
    app::closeMainWindowOnSessionEnd();
    app::Form1->show();
    const int status = application.exec();

    platform::guarded([] { app::Form1->FormDestroy(); });
    app::destroyWindows();
    return status;
}
