// Event sounds on their own thread: the caller never waits for the player, the X bell
// rings when a sound cannot be played or fails while playing, and a burst of beeps is
// cut short.
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// What the fake player and the bell saw, with a wait for the sound thread.
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> played;
    int bells = 0;

    void bell()
    {
        std::lock_guard lock(mutex);
        ++bells;
        changed.notify_all();
    }
    void record(const std::string& id)
    {
        std::lock_guard lock(mutex);
        played.push_back(id);
        changed.notify_all();
    }
    // Waits (at most ten seconds, the sound thread being slow on a busy machine) until
    // `done` holds.
    template <class Done> bool waitFor(Done done)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), done);
    }
};

} // namespace

TEST(EventSounds, PlaysEachEventAndRingsTheBellOnlyForThoseThatCannotPlay)
{
    Recorder r;
    {
        EventSounds sounds(
            [&](const std::string& id, std::function<void()>) {
                r.record(id);
                return id != "dialog-warning"; // the warning's sound is missing
            },
            [&] { r.bell(); });
        sounds.play("bell");
        ASSERT_TRUE(r.waitFor([&] { return r.played.size() == 1; }));
        sounds.play("dialog-warning");
        ASSERT_TRUE(r.waitFor([&] { return r.bells == 1; }));
    }
    EXPECT_EQ(r.played, (std::vector<std::string>{"bell", "dialog-warning"}));
    EXPECT_EQ(r.bells, 1);
}

TEST(EventSounds, ASoundThatFailsWhilePlayingRingsTheBell)
{
    Recorder r;
    std::thread later;
    {
        EventSounds sounds(
            [&](const std::string&, std::function<void()> failedLater) {
                // The player's own thread reports the failure after play returned.
                later = std::thread(std::move(failedLater));
                return true;
            },
            [&] { r.bell(); });
        sounds.play("bell");
        EXPECT_TRUE(r.waitFor([&] { return r.bells == 1; }));
    }
    later.join();
}

TEST(EventSounds, TheCallerNeverWaitsForTheSoundAndABurstIsCutShort)
{
    Recorder r;
    std::mutex gate;
    std::unique_lock closed(gate);
    {
        EventSounds sounds(
            [&](const std::string& id, std::function<void()>) {
                r.record(id);
                std::lock_guard wait(gate); // a sound server that does not answer
                return true;
            },
            [&] { r.bell(); });
        sounds.play("bell");
        ASSERT_TRUE(r.waitFor([&] { return r.played.size() == 1; }));
        // The first sound is stuck; these return at once, and only a few of them wait.
        for (int i = 0; i < 20; ++i)
            sounds.play("bell");
        closed.unlock();
        ASSERT_TRUE(r.waitFor([&] { return r.played.size() >= 4; }));
        // Sounds play in order: any more of the burst would play before this one.
        sounds.play("dialog-warning");
        ASSERT_TRUE(r.waitFor([&] { return r.played.back() == "dialog-warning"; }));
    }
    const std::vector<std::string> expected = {"bell", "bell", "bell", "bell", "dialog-warning"};
    EXPECT_EQ(r.played, expected);
    EXPECT_EQ(r.bells, 0);
}
