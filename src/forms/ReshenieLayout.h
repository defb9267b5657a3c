#pragma once
// Layout of the shortest-solution window: what the search knows of the last game's
// start beside the player's own count, and the buttons that show the solution and close.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/Widgets.h"

namespace forms {

class TReshenieLayout {
public:
    platform::Bevel* Bevel1 = nullptr;
    platform::Label* Label1 = nullptr;   // "Ходов в кратчайшем решении:"
    platform::Label* Kratch = nullptr;   // its number or bounds
    platform::Label* Label2 = nullptr;   // "Ходов в вашей игре:"
    platform::Label* Vashi = nullptr;    // the player's count
    platform::Label* Sostoyanie = nullptr; // how the search stands
    platform::Panel* Panel1 = nullptr;
    platform::BitBtn* Pokaz = nullptr;   // "Показать" / "Остановить"
    platform::BitBtn* BitBtn1 = nullptr; // "Закрыть"
    // The pace of the solution's moves on the board.
    platform::Timer* Timer1 = nullptr;

    void setupUi(platform::Form* form);
};

} // namespace forms
