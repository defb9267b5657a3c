#pragma once
// Every wait on the window manager, in one table: its bound and why it is waited for.
// None of them spins an event loop. The one for a frame's first answer and the one of a
// shape block the GUI thread briefly, polling the server, and only when there is something
// to wait for; the others are timers or watches that run on the event loop's own turns.
#include <chrono>

namespace platform::waits {

using std::chrono::milliseconds;

// A watch of the server's events, when a window hidden a moment ago is shown again: it is
// mapped once the manager has let go of it (WM_STATE withdrawn), on the event loop's turn.
// Mapped again while the manager still holds it, a window is withdrawn by the manager's
// late handling of the hide, or shown inside its old frame. Managers take a few
// milliseconds; a busy mutter up to about 70. Past the bound it is mapped all the same.
inline constexpr milliseconds kLetGoAfterHide{200};

// Blocks, the first time a kind of window is shown, for the manager's answer to
// _NET_REQUEST_FRAME_EXTENTS, so that the window is placed by its outer size at once.
// Openbox answers within a millisecond or two, mutter's first answer can take a quarter
// of a second; later windows of the kind use the answer kept. A manager that does not
// list the request in _NET_SUPPORTED is not asked; one that lists it but leaves a question
// unanswered this long is not asked again about that kind.
inline constexpr milliseconds kFrameAnswer{400};

// Blocks, when a window is taken off the screen by an empty shape rather than hidden,
// until the manager's frame around it has taken that shape too (openbox follows within a
// millisecond). A manager that does not shape its frames never does; the window is then
// hidden as usual.
inline constexpr milliseconds kFrameTakesShape{40};

// A timer, after each mapping: every kPlacePoll until the window is exposed and, for a
// framed window, the manager has told its frame; then the window's place is checked once
// and corrected should the manager have put it elsewhere (KWin tells a frame only after
// mapping; a manager may move a window larger than the screen). Given up after kPlaceCheck.
inline constexpr milliseconds kPlacePoll{10};
inline constexpr milliseconds kPlaceCheck{500};

// A timer, after each mapping of a window hidden before: a window that is by then neither
// mapped nor managed lost its mapping to the manager's late handling of the hide, and
// is mapped once more.
inline constexpr milliseconds kLostMapping{150};

// A watch of the server's events, after each hide: a map of the window the server reports
// within this time, while the game holds the window hidden, comes from the manager's late
// handling of the show (mutter maps a window it was asked to map even after the window was
// withdrawn again), and the window is withdrawn again at once. No wait: the hide returns
// at once.
inline constexpr milliseconds kLateMapWatch{1500};

// A watch of the server's events, before a picture of the screen is taken with the game's
// windows hidden: until the manager has withdrawn each of them and unmapped its frame and,
// under a compositing manager, the compositor has drawn onto the screen since. Openbox and
// an idle mutter take a few milliseconds; a mutter on a loaded machine has been seen to
// take well over 100. Past this bound the picture is taken as the screen is.
inline constexpr milliseconds kScreenClear{1500};

} // namespace platform::waits
