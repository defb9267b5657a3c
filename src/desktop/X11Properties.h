#pragma once
// Reading X11 window properties through Qt's own connection to the X server. Include
// only where Xlib is used: the Xlib headers define macros that clash with Qt's names.
#include <QByteArray>

#include <vector>

#include <X11/Xlib.h>

namespace platform::x11 {

// Qt's Xlib display, or null when the game does not run on X11.
Display* display();

// The items of a 32-bit property (atoms, cardinals, windows, WM_STATE) of the given
// type; empty when the window has no such property.
std::vector<long> property32(Display* display, Window window, const char* name, Atom type);

// The bytes of an 8-bit property (a UTF-8 name); empty when there is none.
QByteArray property8(Display* display, Window window, const char* name, Atom type);

// The window's ancestor that is a child of the root: the manager's frame, or the window
// itself when the manager put it in none.
Window outermost(Display* display, Window window);

} // namespace platform::x11
