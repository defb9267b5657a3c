#include "platform/Keys.h"

#include <QKeyEvent>
#include <optional>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include "desktop/X11Properties.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace platform {

namespace {

// The Latin letter the key with this X key code carries in any of the layouts, or none.
std::optional<Qt::Key> latinLetterOf(quint32 keyCode)
{
    Display* display = x11::display();
    if (!display || keyCode == 0 || keyCode > 255)
        return std::nullopt;
    for (unsigned group = 0; group < 4; ++group) {
        const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keyCode), group, 0);
        if (sym >= XK_a && sym <= XK_z)
            return static_cast<Qt::Key>(Qt::Key_A + (sym - XK_a));
    }
    return std::nullopt;
}

} // namespace

QList<QKeySequence> shortCutsOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto key = static_cast<Qt::Key>(event->key());
    QList<QKeySequence> keys{QKeySequence(QKeyCombination(modifiers, key))};
    const bool latin = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (!latin && (modifiers & (Qt::ControlModifier | Qt::AltModifier)) && key < Qt::Key_Escape)
        if (const std::optional<Qt::Key> letter = latinLetterOf(event->nativeScanCode()))
            keys << QKeySequence(QKeyCombination(modifiers, *letter));
    return keys;
}

} // namespace platform
