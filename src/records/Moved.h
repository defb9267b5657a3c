#pragma once
// A window that carries one tile about the screen after a win.
#include "platform/Form.h"

namespace records {

class TMoved : public platform::Form {
public:
    TMoved();
};

} // namespace records
