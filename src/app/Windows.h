#pragma once
// The game's seven windows, each a single instance created at start-up in this order.
namespace styles {
class TPrev;
}
namespace settings {
class TSettings;
}
namespace records {
class TChempions;
class TInBox;
class TMoved;
} // namespace records

namespace app {

class TForm1;
class TChasi;

inline TForm1* Form1 = nullptr;
inline styles::TPrev* Prev = nullptr;
inline settings::TSettings* Settings = nullptr;
inline TChasi* Chasi = nullptr;
inline records::TChempions* Chempions = nullptr;
inline records::TInBox* InBox = nullptr;
inline records::TMoved* Moved = nullptr;

// Creates the windows (the main window first, which runs its creation handler), and
// destroys them after the main window's destroy handler has run.
void createWindows();
void destroyWindows();

} // namespace app
