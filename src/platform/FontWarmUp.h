#pragma once
// Finding a typeface's fallback fonts is the dearest part of its first use (fontconfig
// sorts every installed font), and Qt keeps the result for all threads. FontWarmUp has a
// worker thread use each given font once while the caller goes on, so that the windows
// built meanwhile find the fallbacks ready. The font engines the worker loads stay in
// its own thread: only the shared work is done twice at most.
#include "platform/Font.h"

#include <thread>
#include <vector>

namespace platform {

class FontWarmUp {
public:
    // Starts reading fontconfig's configuration and caches on a thread of its own. Called
    // at the start of main(), before Qt, which does not use fontconfig until the first
    // text is laid out; a FontWarmUp waits for it to finish.
    static void readFontConfigurationInAdvance();

    explicit FontWarmUp(std::vector<Font> fonts);
    ~FontWarmUp(); // waits for the worker
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread worker_;
};

} // namespace platform
