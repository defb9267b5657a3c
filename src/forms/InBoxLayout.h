#pragma once
// Layout of the name dialog: a frameless box asking for the player's name.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Widgets.h"

namespace forms {

class TInBoxLayout {
public:
    platform::Bevel* Bevel1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::ComboBox* Edit1 = nullptr;
    platform::BitBtn* BitBtn1 = nullptr;

    void setupUi(platform::Form* form);
};

} // namespace forms
