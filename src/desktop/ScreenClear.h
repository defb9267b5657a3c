#pragma once
// Knows when the X server has really stopped showing the game's hidden windows, so that a
// picture of the screen taken then shows what lies beneath them: hiding a window only asks
// for it to go, and a busy window manager or compositor shows it for a while yet.
#include <functional>

class QObject;

namespace platform::x11 {

// Runs `hide`, which hides some of the game's top-level windows, then `then` on a later turn
// of the event loop once none of the windows it hid shows on the screen any more: each is
// unmapped, the window manager has withdrawn it (WM_STATE) and unmapped its frame, and, where
// a compositing manager draws the screen (_NET_WM_CM_Sn owned), the compositor has drawn onto
// the screen since. Nothing blocks meanwhile: the server's events say when, each state read
// before the hide so that none of them is missed. Bounded by waits::kScreenClear; without an
// X server, the next turn. Nothing runs once `context` is gone.
void whenHiddenWindowsGone(QObject* context, const std::function<void()>& hide, std::function<void()> then);

} // namespace platform::x11
