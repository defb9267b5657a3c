/*
 * Runs FcInit on a background thread held in a function-local static, which the wait function
 * joins, or the static's destructor at exit.
 */
#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace platform {

namespace {

struct JoinedAtExit {
    std::thread thread;
    // Destroying a still joinable std::thread would call std::terminate.
    ~JoinedAtExit()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::thread& configurationReader()
{
    static JoinedAtExit reader;
    return reader.thread;
}

} // namespace

void readFontConfigurationInAdvance()
{
    std::thread& reader = configurationReader();
    // Assigning over a joinable thread would terminate too.
    if (!reader.joinable())
        reader = std::thread([] { FcInit(); });
}

void awaitFontConfiguration()
{
    std::thread& reader = configurationReader();
    // False if never started or already joined, so repeated waits return at once.
    if (reader.joinable())
        reader.join();
}

} // namespace platform
