#pragma once
// The program's start from the application object to the message loop, shared by main()
// and the start-up benchmark so that the benchmark measures the game's real start.
#include <QIcon>
#include <QString>

namespace app {

// The game's icon at every size drawn for it, from the program's resources.
QIcon windowIcon();

// Before the application object: the store opens, and fontconfig reads its configuration,
// on worker threads while Qt starts.
void beforeApplication();

// With the application object made: the title, the desktop identity, Qt's own texts in
// Russian, the windows (the main window's creation handler loading the store), and the
// recent pictures' icons. The main window is left for the caller to show; the windows get
// the game's icon once it has been painted.
void startUp(const QString& appId);

} // namespace app
