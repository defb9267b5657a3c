#include "desktop/ScreenshotPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Receives the Response signal of one request and ends the wait for it.
class ResponseWaiter : public QObject {
    Q_OBJECT
public:
    explicit ResponseWaiter(QEventLoop* loop) : loop_(loop) {}

    bool answered = false;
    uint response = 2; // "ended some other way" until an answer says otherwise
    QVariantMap results;

    bool listen(const QString& path)
    {
        return QDBusConnection::sessionBus().connect(kService, path, kRequestInterface, QStringLiteral("Response"),
                                                     this, SLOT(onResponse(uint, QVariantMap)));
    }
    void stopListening(const QString& path)
    {
        QDBusConnection::sessionBus().disconnect(kService, path, kRequestInterface, QStringLiteral("Response"),
                                                 this, SLOT(onResponse(uint, QVariantMap)));
    }

public slots:
    void onResponse(uint code, const QVariantMap& values)
    {
        answered = true;
        response = code;
        results = values;
        loop_->quit();
    }

private:
    QEventLoop* loop_;
};

// The request object the portal will create for `token`: the sender's unique name
// without its colon and with dots as underscores.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// The picture the portal saved for this request, read and then removed: the file is
// ours, made for the board, and would otherwise pile up among the player's pictures.
QImage takeScreenshot(const QVariantMap& results)
{
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile())
        return {};
    const QString path = uri.toLocalFile();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QFile::remove(path);
    return image;
}

} // namespace

QImage portalScreenshot(std::chrono::milliseconds timeout)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};

    QEventLoop loop;
    ResponseWaiter waiter(&loop);
    // Listen before asking, so an answer that comes at once is not missed.
    const QString token = QStringLiteral("sdvigunki%1").arg(QRandomGenerator::global()->generate());
    QString path = requestPath(bus, token);
    if (!waiter.listen(path))
        return {};

    QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("Screenshot"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token},
                                     {QStringLiteral("modal"), false},
                                     {QStringLiteral("interactive"), false}};
    QDBusPendingCallWatcher watcher(bus.asyncCall(call, static_cast<int>(timeout.count())));
    bool failed = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        const QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            failed = true;
            loop.quit();
            return;
        }
        // An older portal may not honour the token: follow the path it gives.
        const QString given = reply.value().path();
        if (given != path && !waiter.answered) {
            waiter.stopListening(path);
            path = given;
            waiter.listen(path);
        }
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (!waiter.answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiter.stopListening(path);

    if (failed || !waiter.answered || waiter.response != 0)
        return {};
    return takeScreenshot(waiter.results);
}

} // namespace platform

#include "ScreenshotPortal.moc"
