#pragma once
// Reading fontconfig's configuration and caches is the dearest part of the first use of a
// font. Qt does not use fontconfig until the first text is laid out, so the reading can
// start on a thread of its own at the start of main() and go on while Qt starts up; once
// the application object is made, the same thread has Qt list the fonts, the database
// every thread shares, while the GUI thread makes the windows.
//
// The font engines are left to the GUI thread: Qt keeps them per thread, so a worker that
// loaded them would do most of the work a second time.

namespace platform {

void readFontConfigurationInAdvance();

// The application object is made: the reading thread may have Qt list the fonts.
void fontsMayBeListed();

// Waits for fontconfig's reading to finish: two threads loading the configuration at once
// would each read all of it. Called before the first font is used; Qt itself makes a use
// of the fonts wait while the list is being made.
void awaitFontConfiguration();

} // namespace platform
