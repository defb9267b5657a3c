#pragma once
// Layout of the clock window: black, borderless, on top; time and moves in green.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace forms {

class TChasiLayout {
public:
    platform::Timer* Timer1 = nullptr;
    platform::Label* TimPan = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Hod = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Bevel* Bevel1 = nullptr;
    platform::Bevel* Bevel2 = nullptr;
    platform::Bevel* Bevel3 = nullptr;

    void setupUi(platform::Form* form);
};

} // namespace forms
