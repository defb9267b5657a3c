#include "platform/Application.h"

#include "platform/Error.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {
QString g_title;
bool g_testMode = false;
QStringList g_errors;
std::vector<unsigned> g_beeps;

// The desktop's event sounds when libcanberra's player is there, else the X bell.
void playBeep(unsigned type)
{
    static const QString player = QStandardPaths::findExecutable(QStringLiteral("canberra-gtk-play"));
    if (!player.isEmpty()) {
        const QString id = type == MB_ICONWARNING ? QStringLiteral("dialog-warning") : QStringLiteral("bell");
        if (QProcess::startDetached(player, {QStringLiteral("-i"), id}))
            return;
    }
    QApplication::beep();
}
} // namespace

void Application::setTitle(const QString& title)
{
    g_title = title;
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(title);
}

QString Application::title() { return g_title; }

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
        playBeep(type);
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
