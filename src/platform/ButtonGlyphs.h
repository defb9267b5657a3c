// The glyphs of the OK and Cancel buttons: a green tick and a red cross, drawn as
// vectors at whatever size and pixel ratio the button asks for. Drawing them ourselves
// keeps the buttons' look the same on every desktop and spares the start-up a search
// through the icon themes.
#pragma once

#include <QIcon>

namespace platform {

enum class ButtonGlyph { Ok, Cancel };

QIcon buttonGlyph(ButtonGlyph glyph);

} // namespace platform
