#include "platform/Sound.h"

#include "platform/Application.h"
#include "platform/CanberraLibrary.h"
#include "desktop/XSettings.h"

#include <QApplication>
#include <QGuiApplication>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

struct EventSounds::Worker {
    // More waiting beeps than this are dropped: a burst of clicks gives a few beeps,
    // not a long tail of them after the clicks have stopped.
    static constexpr std::size_t kMaxWaiting = 3;

    Player player;
    std::function<void()> bell;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::string> waiting;
    bool stopping = false;
    std::thread thread;

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (stopping)
                return;
            const std::string id = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            if (!player(id, bell))
                bell();
            lock.lock();
        }
    }
};

EventSounds::EventSounds(Player player, std::function<void()> bell) : worker_(std::make_unique<Worker>())
{
    worker_->player = std::move(player);
    worker_->bell = std::move(bell);
    worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

EventSounds::~EventSounds()
{
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

void EventSounds::play(const std::string& eventId)
{
    {
        std::lock_guard lock(worker_->mutex);
        if (worker_->waiting.size() >= Worker::kMaxWaiting)
            return;
        worker_->waiting.push_back(eventId);
    }
    worker_->wake.notify_one();
}

namespace {

// libcanberra, used only from the sound thread. The library is loaded and the context opened
// on the first sound, so a game that never beeps never connects to the sound server.
class Canberra {
public:
    static constexpr const char* kFallbackTheme = "freedesktop";

    // `theme` is the desktop's sound theme, empty when the desktop names none.
    Canberra(std::string appName, std::string appId, std::string theme)
        : appName_(std::move(appName)), appId_(std::move(appId)), theme_(std::move(theme))
    {
    }
    ~Canberra()
    {
        if (context_)
            libcanberra().ca_context_destroy(context_);
    }
    Canberra(const Canberra&) = delete;
    Canberra& operator=(const Canberra&) = delete;

    bool play(const std::string& eventId, std::function<void()> failedLater)
    {
        if (!open())
            return false;
        int result = CA_ERROR_NOTFOUND;
        if (!theme_.empty() && theme_ != kFallbackTheme)
            result = playFromTheme(eventId, theme_, failedLater);
        if (result == CA_ERROR_NOTFOUND)
            result = playFromTheme(eventId, kFallbackTheme, failedLater);
        return result == CA_SUCCESS;
    }

private:
    bool open()
    {
        if (tried_)
            return context_ != nullptr;
        tried_ = true;
        if (!canberraLibrary() || libcanberra().ca_context_create(&context_) < 0) {
            context_ = nullptr;
            return false;
        }
        libcanberra().ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, appName_.c_str(),
                                              CA_PROP_APPLICATION_ID, appId_.c_str(), CA_PROP_APPLICATION_ICON_NAME,
                                              appId_.c_str(), nullptr);
        if (libcanberra().ca_context_open(context_) < 0) {
            libcanberra().ca_context_destroy(context_);
            context_ = nullptr;
        }
        return context_ != nullptr;
    }

    int playFromTheme(const std::string& eventId, const std::string& theme, const std::function<void()>& failedLater)
    {
        ca_proplist* props = nullptr;
        if (libcanberra().ca_proplist_create(&props) < 0)
            return CA_ERROR_OOM;
        libcanberra().ca_proplist_sets(props, CA_PROP_EVENT_ID, eventId.c_str());
        libcanberra().ca_proplist_sets(props, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str());
        auto* later = new std::function<void()>(failedLater);
        const int result = libcanberra().ca_context_play_full(context_, 0, props, &Canberra::finished, later);
        libcanberra().ca_proplist_destroy(props);
        if (result < 0)
            delete later;
        return result;
    }

    // Called by libcanberra once a sound has ended, on one of its threads.
    static void finished(ca_context*, uint32_t, int error, void* userdata)
    {
        auto* later = static_cast<std::function<void()>*>(userdata);
        if (error != CA_SUCCESS && error != CA_ERROR_CANCELED && error != CA_ERROR_DESTROYED)
            (*later)();
        delete later;
    }

    std::string appName_;
    std::string appId_;
    std::string theme_;
    ca_context* context_ = nullptr;
    bool tried_ = false;
};

// The X bell rings on the GUI thread, whichever thread asks for it.
void ringXBell()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

} // namespace

EventSounds& EventSounds::desktop()
{
    static const std::unique_ptr<EventSounds> sounds = [] {
        // The desktop says which sound theme it uses and whether it wants event sounds
        // at all; without them, the X bell still rings and its own settings apply.
        const XSettingsMap settings = readXSettings();
        const auto enabled = settings.find(QStringLiteral("Net/EnableEventSounds"));
        const bool soundsOff = enabled != settings.end() && enabled->second == XSettingValue(0);
        const auto theme = settings.find(QStringLiteral("Net/SoundThemeName"));
        const QString themeName = theme != settings.end() && std::holds_alternative<QString>(theme->second)
                                      ? std::get<QString>(theme->second)
                                      : QString();
        auto canberra = std::make_shared<Canberra>(Application::title().toStdString(),
                                                   QGuiApplication::desktopFileName().toStdString(),
                                                   themeName.toStdString());
        Player player = [canberra, soundsOff](const std::string& id, std::function<void()> failedLater) {
            return !soundsOff && canberra->play(id, std::move(failedLater));
        };
        return std::make_unique<EventSounds>(std::move(player), ringXBell);
    }();
    return *sounds;
}

} // namespace platform
