#pragma once
// The preview window: holds the loaded picture and shows it whole for a moment.
#include "platform/Controls.h"
#include "platform/Form.h"

namespace styles {

class TPrev : public platform::Form {
public:
    TPrev();

    platform::Image* PrevIm = nullptr;
};

} // namespace styles
