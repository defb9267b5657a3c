/*
 * Gathers the controls of the main window as public members of one class, with setupUi taking the
 * form they belong to. Controls held by pointer start null, while the image list and the open
 * dialog are held by value and live exactly as long as the object.
 */
#pragma once
// Layout of the main window: the board, the popup menu with its pictures, the timers,
// the open-picture dialog.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "platform/Timer.h"

namespace forms {

class TForm1Layout {
public:
    platform::Panel* Board = nullptr;
    platform::PopupMenu* PopupMenu1 = nullptr;
    platform::ImageList ImageList1;
    platform::MenuItem* New = nullptr;
    platform::MenuItem* Nastr = nullptr;
    platform::MenuItem* Chemp = nullptr;
    platform::MenuItem* Kratch = nullptr;
    platform::MenuItem* Vihod = nullptr;
    platform::MenuItem* N1 = nullptr;
    platform::MenuItem* standart = nullptr;
    platform::MenuItem* pict = nullptr;
    platform::MenuItem* Previev = nullptr;
    platform::MenuItem* Load = nullptr;
    platform::MenuItem* N2 = nullptr;
    platform::MenuItem* Desct = nullptr;
    platform::MenuItem* N3 = nullptr;
    platform::Timer* StMov = nullptr;
    platform::Timer* EndMov = nullptr;
    platform::OpenDialog OpenP;

    // No initialiser gives the pointers a target, so they must not be followed before this call.
    void setupUi(platform::Form* form);
};

} // namespace forms
