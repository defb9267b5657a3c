/*
 * Turns termination signals into an ordinary close of the main window. The handler writes one byte
 * to a socket pair, the notifier on the other end wakes in the event loop, and the close runs
 * there, where Qt calls are allowed.
 */
#include "app/SessionEnd.h"

#include "app/Form1.h"
#include "app/Windows.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace app {
namespace {

int g_signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: wake the event loop through the pipe.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

} // namespace

void closeMainWindowOnSessionEnd()
{
    // Without the pair no handlers are installed, and the signals keep their previous effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, Form1);
    QObject::connect(notifier, &QSocketNotifier::activated, Form1, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[0], &byte, 1);
        if (Form1)
            Form1->closeRegardless();
    });
    // Installed last, so the pair and its notifier exist before a handler can run.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace app
