#pragma once
// Application-wide services of the platform: title, desktop identity, error box and system beeps.
// In test mode, error boxes and beeps are recorded instead of shown or sounded,
// so nothing in a test ever waits on a modal box or a real sound.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONWARNING = 0x30;

class Application {
public:
    static void setTitle(const QString& title);
    static QString title();

    // The game's identity on the desktop, set before the first window is created:
    // the reverse-DNS id becomes the application name (the windows' X class, which the
    // desktop entry's StartupWMClass names) and the desktop file name.
    static void setDesktopIdentity(const QString& appId);
    // The icon every window carries, those already made included.
    static void setIcon(const QIcon& icon);

    // The standard error box, titled with the application title.
    static void showError(const QString& message);

    // Test mode: error boxes and beeps are only recorded.
    static void setTestMode(bool on);
    static bool testMode();
    static const QStringList& shownErrors();
    static const std::vector<unsigned>& beeps();
    static void clearRecorded();
};

// Win32's MessageBeep: 0 is the default sound, MB_ICONWARNING the warning sound.
void MessageBeep(unsigned type);

// Runs an event handler the way the event dispatch does: a platform::Error (or any
// std::exception) raised inside is shown in the error box and ends the handler.
void guarded(const std::function<void()>& handler);

} // namespace platform
