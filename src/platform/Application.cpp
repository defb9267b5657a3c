#include "platform/Application.h"

#include "platform/Error.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {
QString g_title;
bool g_testMode = false;
QStringList g_errors;
std::vector<unsigned> g_beeps;
} // namespace

void Application::setTitle(const QString& title) { g_title = title; }

QString Application::title() { return g_title; }

void Application::setDesktopIdentity(const QString& appId)
{
    QCoreApplication::setApplicationName(appId);
    QGuiApplication::setDesktopFileName(appId);
}

void Application::setIcon(const QIcon& icon) { QGuiApplication::setWindowIcon(icon); }

void Application::showError(const QString& message)
{
    if (g_testMode) {
        g_errors << message;
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), g_title, message);
}

void Application::setTestMode(bool on) { g_testMode = on; }
bool Application::testMode() { return g_testMode; }
const QStringList& Application::shownErrors() { return g_errors; }
const std::vector<unsigned>& Application::beeps() { return g_beeps; }
void Application::clearRecorded()
{
    g_errors.clear();
    g_beeps.clear();
}

void MessageBeep(unsigned type)
{
    g_beeps.push_back(type);
    if (!g_testMode)
        EventSounds::desktop().play(type == MB_ICONWARNING ? "dialog-warning" : "bell");
}

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& e) {
        Application::showError(e.message());
    } catch (const std::exception& e) {
        Application::showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace platform
