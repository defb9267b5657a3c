#include "app/Windows.h"

#include "app/Chasi.h"
#include "app/Form1.h"
#include "platform/FontWarmUp.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/Moved.h"
#include "settings/SettingsDialog.h"
#include "styles/Prev.h"

namespace app {

namespace {

// The typefaces the windows' captions use, the board's first, by family and slant: a
// typeface's fallbacks do not depend on its size or weight.
std::vector<platform::Font> windowTypefaces()
{
    platform::Font board;
    board.Name = QStringLiteral("Arial");
    platform::Font dialogs; // every window's own font
    platform::Font clockCaption = board;
    clockCaption.Italic = true;
    platform::Font clockDigits;
    clockDigits.Name = QStringLiteral("MS Serif");
    return {board, dialogs, clockCaption, clockDigits};
}

} // namespace

void createWindows()
{
    // Start-up spends more time finding fonts than on anything else it does.
    const platform::FontWarmUp warmUp(windowTypefaces());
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
