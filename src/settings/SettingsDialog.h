#pragma once
// The settings dialog: the look of the tiles, the two fonts, smooth movement and the
// hint modes.
#include "platform/Form.h"

namespace settings {

class TSettings : public platform::Form {
public:
    TSettings();
};

} // namespace settings
