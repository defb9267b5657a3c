#pragma once

namespace app {

// SIGTERM, SIGINT and SIGHUP close the main window as "Выход" does, so a logout
// saves everything an exit saves.
void closeMainWindowOnSessionEnd();

} // namespace app
