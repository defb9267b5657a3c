#pragma once
// How the screen is captured: the X server's own picture of the screen, or in a Wayland
// session (where the X server sees none of the other programs' windows) the desktop
// portal's.
#include <QImage>

namespace platform {

// True in a Wayland session, also when the game itself runs through XWayland.
bool waylandSession();

// The primary screen at its size in pixels, or a null image when no way gives one.
QImage grabDesktop();

} // namespace platform
