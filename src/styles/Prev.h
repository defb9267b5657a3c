#pragma once
// The preview window: holds the loaded picture and shows it whole for three seconds
// over the board's place.
#include "forms/PrevLayout.h"
#include "platform/Form.h"

namespace styles {

class TPrev : public platform::Form, public forms::TPrevLayout {
public:
    TPrev();

    void Timer1Timer();
    void PrevImClick(QObject* sender);
    void FormClose();
};

} // namespace styles
