#pragma once
// Reading fontconfig's configuration and caches is the dearest part of the first use of a
// font. Qt does not use fontconfig until the first text is laid out, so the reading can
// start on a thread of its own at the start of main() and go on while Qt starts up.
//
// The fonts themselves are left to the GUI thread: Qt keeps its font engines per thread,
// so a worker that loads them does most of the work a second time, and on two cores it
// takes the time the X server and the window manager need while the windows are made.

namespace platform {

void readFontConfigurationInAdvance();

// Waits for that reading to finish: two threads loading the configuration at once would
// each read all of it. Called before the first font is used.
void awaitFontConfiguration();

} // namespace platform
