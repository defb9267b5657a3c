#pragma once
// The preview window: holds the loaded picture and shows it whole for three seconds
// over the board's place.
#include "forms/PrevLayout.h"
#include "platform/Form.h"

namespace styles {

class TPrev : public platform::Form, public forms::TPrevLayout {
public:
    TPrev();

    // Shows the picture over the board's place; after three seconds the board comes back
    // where the preview then stands.
    void Begin();
    // The board's style is changing: a preview still counting down gives the board back to
    // nobody, since moving it then would pull it away from wherever the new style puts it.
    void StyleChanging();

    void Timer1Timer();
    void PrevImClick(QObject* sender);
    void FormClose();
};

} // namespace styles
