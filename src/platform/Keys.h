#pragma once
// Keys as shortcuts: what a key press names.
#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace platform {

// The shortcuts a key press may stand for: the key as typed with its modifiers (the
// keypad's aside); and, for a letter typed with Ctrl or Alt in a layout of another
// script, Ctrl+Щ on a Russian keyboard, the Latin letter of the same key, as
// accelerators on the game's original platform act in any layout.
QList<QKeySequence> shortCutsOf(const QKeyEvent* event);

} // namespace platform
