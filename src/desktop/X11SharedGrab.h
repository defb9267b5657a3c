#pragma once
// A picture of part of the X screen through shared memory (MIT-SHM): the server writes
// the pixels straight into our memory instead of sending them down the socket, which for
// a 4K screen is most of the grab's time.
#include <QImage>
#include <QRect>

namespace platform::x11 {

// The root window's pixels in `native` (X coordinates, device pixels), as RGB32, cut to the
// server's screen; a null image when the server cannot share memory with us (a remote
// display, no extension, a depth other than 24 bits in 32) and the caller must grab
// another way. On the GUI thread only, where the image must also end: its memory goes
// back to the grab when the last copy is gone.
QImage grabShared(const QRect& native);

} // namespace platform::x11
