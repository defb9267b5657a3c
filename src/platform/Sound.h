#pragma once
// The desktop's event sounds. Beeps are queued to a thread of their own, so that a
// beep never holds up the GUI thread, even while the sound server is slow to answer;
// when no sound can be played the X bell rings instead.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class EventSounds {
public:
    // Starts playing one event sound and returns false when it cannot be played.
    // `failedLater` is called, on any thread, when playback that started fails.
    using Player = std::function<bool(const std::string& eventId, std::function<void()> failedLater)>;

    EventSounds(Player player, std::function<void()> bell);
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    // Queues the sound of a freedesktop event ("bell", "dialog-warning") and returns
    // at once. A burst of beeps beyond a few waiting ones is dropped.
    void play(const std::string& eventId);

    // The desktop's sounds through libcanberra, one context for the whole run, the X
    // bell as the fallback; made on first use.
    static EventSounds& desktop();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace platform
