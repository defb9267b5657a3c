#include "platform/DesktopGrab.h"

#include "platform/Screen.h"
#include "platform/ScreenshotPortal.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace platform {
namespace {

// The portal may ask the player for permission the first time: give them a while.
constexpr std::chrono::seconds kPortalTimeout{30};

// Nothing but black: what XWayland gives for the windows it does not own.
bool allBlack(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        if (std::any_of(row, row + rgb.width(), [](QRgb pixel) { return (pixel & 0xffffff) != 0; }))
            return false;
    }
    return true;
}

// The portal's picture covers every monitor in device pixels: keep the primary screen's
// part, at the screen's size.
QImage primaryScreenPart(const QImage& whole)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect all = screen->virtualGeometry();
    const QRect primary = screen->geometry();
    QImage part = whole;
    if (all.width() > 0 && all.height() > 0 && all != primary) {
        const double sx = double(whole.width()) / all.width();
        const double sy = double(whole.height()) / all.height();
        const QRect inside(qRound((primary.x() - all.x()) * sx), qRound((primary.y() - all.y()) * sy),
                           qRound(primary.width() * sx), qRound(primary.height() * sy));
        part = whole.copy(inside);
    }
    const QSize size(Screen::Width(), Screen::Height());
    if (part.size() != size)
        part = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return part.convertToFormat(QImage::Format_RGB32);
}

QImage serverGrab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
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
    const bool wayland = waylandSession();
    if (wayland) {
        const QImage shot = portalScreenshot(kPortalTimeout);
        if (!shot.isNull())
            return primaryScreenPart(shot);
    }
    // Only XWayland's own picture is worth a look in a Wayland session.
    if (wayland && QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const QImage grabbed = serverGrab();
    if (grabbed.isNull() || (wayland && allBlack(grabbed)))
        return {};
    return grabbed.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
