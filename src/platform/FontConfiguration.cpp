/*
 * Runs one background thread in two stages: it loads fontconfig, then sleeps until released, and
 * has Qt list its fonts only if the release asked for that. A single static Reader carries the
 * promises between that thread and its callers. If the thread was never started, the other calls
 * return at once.
 */
#include "platform/FontConfiguration.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <future>
#include <thread>

namespace platform {

namespace {

struct Reader {
    std::thread thread;
    std::promise<void> configured;
    std::shared_future<void> configuredSoon = configured.get_future().share();
    std::promise<void> applicationMade;
    bool released = false;
    bool listFonts = false;

    void release(bool list)
    {
        // finish() releases again after fontsMayBeListed(); a second set_value would throw, so the
        // first choice stands.
        if (released)
            return;
        // Written before set_value, so the thread sees it once its wait returns.
        listFonts = list;
        released = true;
        applicationMade.set_value();
    }

    void finish()
    {
        if (!thread.joinable())
            return;
        release(false); // an end before the application object: nothing to list
        // Unreleased, the thread would stay in made.wait() and this join would never return.
        thread.join();
    }

    ~Reader() { finish(); }
};

Reader& reader()
{
    static Reader r;
    return r;
}

} // namespace

void readFontConfigurationInAdvance()
{
    Reader& r = reader();
    if (r.thread.joinable())
        return;
    r.thread = std::thread([&r, made = r.applicationMade.get_future()] {
        FcInit();
        r.configured.set_value();
        made.wait();
        if (r.listFonts)
            QFontDatabase::families();
    });
}

void fontsMayBeListed()
{
    Reader& r = reader();
    if (!r.thread.joinable())
        return;
    r.release(true);
    // The list is Qt's: it is made before the application object goes.
    qAddPostRoutine([] { reader().finish(); });
}

void awaitFontConfiguration()
{
    Reader& r = reader();
    if (r.thread.joinable())
        r.configuredSoon.wait();
}

} // namespace platform
