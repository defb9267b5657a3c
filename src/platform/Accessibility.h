#pragma once
// What a screen reader is told of our controls, through Qt's accessibility (AT-SPI on
// the desktop, where Orca reads it). A panel and a label are read by their caption, as
// the player sees them; any plain widget, a window too, may be given texts that are
// asked afresh each time they are read, so that they follow the game.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

struct AccessibleTexts {
    std::function<QString()> name;        // none: the control's own (its caption)
    std::function<QString()> description; // none: the control's own
};

void setAccessibleTexts(QWidget* widget, AccessibleTexts texts);

// Tells a listening screen reader that what it reads of `widget` changed. Costs nothing
// while none listens.
void accessibleTextsChanged(QWidget* widget);

// Makes our controls readable; every control asks for it when made, it happens once.
void useAccessibleControls();

} // namespace platform
