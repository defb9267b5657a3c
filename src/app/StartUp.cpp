#include "app/StartUp.h"

#include "app/Form1.h"
#include "app/SessionEnd.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDirIterator>

namespace app {

QIcon windowIcon()
{
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("sdvigunki.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

void beforeApplication()
{
    // The store opens while Qt starts up: the main window's creation takes it over.
    platform::Registry::openInAdvance();
}

void startUp(const QString& appId, const QIcon& icon)
{
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    platform::Application::setTitle(QStringLiteral("Сдвигунки"));
    platform::Application::setDesktopIdentity(appId, icon);
    // Qt's own texts (dialog buttons, the file dialog) in Russian like the rest of the game.
    platform::Application::loadQtTranslations(QStringLiteral("ru"));

    createWindows();
    Form1->LoadIconsAtStartUp();
    closeMainWindowOnSessionEnd();
}

} // namespace app
