#include "desktop/DesktopGrab.h"

#include "desktop/Screen.h"
#include "desktop/ScreenshotPortal.h"
#include "desktop/X11SharedGrab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace platform {
namespace {

// The portal may ask the player for permission the first time: give them a while.
constexpr std::chrono::seconds kPortalTimeout{30};

// The portal's picture covers every monitor in device pixels: keep the primary screen's
// part, at the screen's device size.
QImage primaryScreenPart(const QImage& whole)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Each monitor keeps its origin where the server has it; its size is scaled.
    QRect all;
    for (QScreen* s : screen->virtualSiblings())
        all |= QRect(s->geometry().topLeft(), s->geometry().size() * s->devicePixelRatio());
    const QRect primary = Screen::DeviceRect();
    QImage part = whole;
    if (all.width() > 0 && all.height() > 0 && all != primary) {
        const double sx = double(whole.width()) / all.width();
        const double sy = double(whole.height()) / all.height();
        const QRect inside(qRound((primary.x() - all.x()) * sx), qRound((primary.y() - all.y()) * sy),
                           qRound(primary.width() * sx), qRound(primary.height() * sy));
        part = whole.copy(inside);
    }
    if (part.size() != primary.size())
        part = part.scaled(primary.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    part = part.convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(Screen::DevicePixelRatio());
    return part;
}

// Through shared memory where the server allows it; else Qt's grab, which counts from the
// screen's own origin. Either way in device pixels with their ratio set.
QImage serverGrab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QImage shared = x11::grabShared(Screen::DeviceRect());
    if (!shared.isNull()) {
        shared.setDevicePixelRatio(Screen::DevicePixelRatio());
        return shared;
    }
    return screen->grabWindow(0, 0, 0, Screen::Width(), Screen::Height()).toImage();
}

} // namespace

bool waylandSession()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
}

QImage grabDesktop()
{
    // In a Wayland session only the portal sees the other programs' windows: XWayland's
    // root shows none of them, so a board cut from it would be mostly black.
    if (waylandSession()) {
        const QImage shot = portalScreenshot(kPortalTimeout);
        return shot.isNull() ? QImage() : primaryScreenPart(shot);
    }
    QImage grabbed = serverGrab();
    if (grabbed.isNull() || grabbed.format() == QImage::Format_RGB32)
        return grabbed;
    QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(grabbed.devicePixelRatio());
    return image;
}

} // namespace platform
