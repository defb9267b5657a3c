#include "app/Windows.h"

#include "app/Chasi.h"
#include "app/Form1.h"
#include "platform/FontConfiguration.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/Moved.h"
#include "settings/SettingsDialog.h"
#include "styles/Prev.h"

namespace app {

void createWindows()
{
    platform::awaitFontConfiguration();
    Form1 = new TForm1();
    Prev = new styles::TPrev();
    Settings = new settings::TSettings();
    Chasi = new TChasi();
    Chempions = new records::TChempions();
    InBox = new records::TInBox();
    Moved = new records::TMoved();
}

void destroyWindows()
{
    delete Moved;
    delete InBox;
    delete Chempions;
    delete Chasi;
    delete Settings;
    delete Prev;
    delete Form1;
    Moved = nullptr;
    InBox = nullptr;
    Chempions = nullptr;
    Chasi = nullptr;
    Settings = nullptr;
    Prev = nullptr;
    Form1 = nullptr;
}

} // namespace app
