#pragma once
// Layout of the preview window: one picture control filling the client area, and the
// timer that ends a preview.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace forms {

class TPrevLayout {
public:
    platform::Image* PrevIm = nullptr;
    platform::Timer* Timer1 = nullptr;

    void setupUi(platform::Form* form);
};

} // namespace forms
