#pragma once
// Layout of the records window: level tabs, table tabs, one grid and an OK button.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Widgets.h"

namespace forms {

class TChempionsLayout {
public:
    platform::PageControl* Levels = nullptr;
    QWidget* Lev1 = nullptr;
    QWidget* Lev2 = nullptr;
    QWidget* Lev3 = nullptr;
    platform::PageControl* TimeMoves = nullptr;
    QWidget* TimeP = nullptr;
    QWidget* Moves = nullptr;
    platform::StringGrid* Grid = nullptr;
    platform::Panel* Panel1 = nullptr;
    platform::BitBtn* BitBtn1 = nullptr;

    void setupUi(platform::Form* form);
};

} // namespace forms
