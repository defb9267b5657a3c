#pragma once
// Takes a mapped window off the screen without unmapping it, by giving it an empty shape,
// and puts it back. To the server the window is then as if hidden: what it covered is
// exposed and repainted, and a grab of the screen does not see it. The window manager has
// nothing to do, where a hide and a show would have it let the window go and manage it
// anew, which costs more than the rest of a screen grab together.
class QWidget;

namespace platform::x11 {

// Whether the window is off the screen now. It is done only where the X server itself
// draws the screen: not in a Wayland session, nor under a compositing manager. It is not
// done either without the X shape extension, for a window that is not mapped, or when the
// manager's frame around the window does not take the empty shape too within
// waits::kFrameTakesShape (the frame would stay on the screen); false is returned then.
bool shapeAside(QWidget* window);

// Gives the window its whole shape back.
void shapeBack(QWidget* window);

} // namespace platform::x11
