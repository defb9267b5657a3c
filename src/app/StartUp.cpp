#include "app/StartUp.h"

#include "app/Form1.h"
#include "app/SessionEnd.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/FontConfiguration.h"
#include "platform/Language.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace app {

QIcon windowIcon()
{
    // Read as PNG outright: left to guess, Qt loads every image plugin to ask it about
    // each file.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.endsWith(QLatin1String("/sdvigunki.png")))
            continue;
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void beforeApplication()
{
    // Neither worker may make a Qt object (the window icon cannot be decoded here): before
    // the application object exists, the first thread that makes one becomes Qt's main
    // thread, and Qt's start-up is not safe beside another thread using it.
    // The store opens while Qt starts up: the main window's creation takes it over.
    platform::Registry::openInAdvance();
    platform::readFontConfigurationInAdvance();
}

void startUp(const QString& appId)
{
    QApplication::setQuitOnLastWindowClosed(false);
    platform::fontsMayBeListed();
    platform::installFontSubstitutions();
    // The game's texts and Qt's own (dialog buttons, the file dialog) in the player's
    // language, before any window is made.
    platform::installLanguage(platform::localeLanguage());
    platform::Application::setTitle(QCoreApplication::translate("Application", "Сдвигунки"));
    platform::Application::setDesktopIdentity(appId);

    createFirstWindows();
    createLaterWindowsOnceShown();
    // The icon at every size, some 360 KB of pixels in each window's _NET_WM_ICON, would hold up
    // the first mapping while the manager reads it: the board is painted first.
    afterFirstPaint(Form1, [] { platform::Application::setIcon(windowIcon()); });
    Form1->LoadIconsAtStartUp();
    closeMainWindowOnSessionEnd();
}

} // namespace app
