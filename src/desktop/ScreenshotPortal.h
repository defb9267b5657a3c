#pragma once
// A picture of the whole screen from the desktop portal (org.freedesktop.portal.Screenshot
// on the session bus), the one way to see other programs' windows in a Wayland session.
#include <QImage>
#include <chrono>

namespace platform {

// Asks the portal for a non-interactive screenshot and waits for its answer, processing
// events other than user input meanwhile. The file the portal saves the picture in is
// removed once read. A null image when there is no portal, the request is refused or
// cancelled, no answer comes within `timeout`, or the file it names cannot be read.
QImage portalScreenshot(std::chrono::milliseconds timeout);

} // namespace platform
