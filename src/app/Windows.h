#pragma once
// The game's windows, each a single instance: the seven of the original game and the
// shortest-solution window.
#include <functional>

class QWidget;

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
class TReshenie;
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
// The shortest-solution window, made when it is first asked for.
inline records::TReshenie* Reshenie = nullptr;

// Creates the windows (the main window first, which runs its creation handler), and
// destroys them after the main window's destroy handler has run.
void createWindows();
void destroyWindows();

// The game's start creates the windows in two goes. First those the board's first
// showing needs: the main window, the preview, the clock and the flight's window. The
// settings dialog, the records window and the name dialog, which nothing shows or reads
// until the player asks for them, come once the main window has been painted, so that
// the board appears sooner; whatever needs one of them first calls
// ensureLaterWindows().
void createFirstWindows();
void createLaterWindowsOnceShown();
// Runs `then` once the window's first paint has reached the screen.
void afterFirstPaint(QWidget* window, std::function<void()> then);
void ensureLaterWindows();
// Makes the shortest-solution window, which most runs never show, when first wanted.
void ensureReshenie();

} // namespace app
