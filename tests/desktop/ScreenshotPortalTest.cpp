// The screenshot portal, played by a stand-in on the private session bus this test runs
// on (tests/support/test-session.sh): the picture it names is taken, every other answer
// gives none.
#include "desktop/Screen.h"
#include "desktop/ScreenshotPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");

// org.freedesktop.portal.Screenshot as the portal answers it: a request object, then
// its Response signal with the picture's URI.
class StandInPortal : public QDBusVirtualObject {
public:
    uint response = 0;
    QString uri;
    bool answers = true;
    bool honoursToken = true;
    int calls = 0;
    QVariantMap lastOptions;

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.portal.Screenshot") ||
            message.member() != QLatin1String("Screenshot"))
            return false;
        ++calls;
        lastOptions = qdbus_cast<QVariantMap>(message.arguments().value(1));
        QString sender = message.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token =
            honoursToken ? lastOptions.value(QStringLiteral("handle_token")).toString() : QStringLiteral("r42");
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        if (answers) {
            QDBusMessage signal =
                QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << QVariantMap{{QStringLiteral("uri"), uri}};
            // A portal of its own paths answers only after its reply has been read, as
            // one that asks the player does.
            if (honoursToken)
                connection.send(signal);
            else
                QTimer::singleShot(200ms, [connection, signal] { QDBusConnection(connection).send(signal); });
        }
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return image;
}

class ScreenshotPortal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under tests/support/test-session.sh";
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal")));
        ASSERT_TRUE(bus_->registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal_));
        ASSERT_TRUE(bus_->registerService(kService));
    }
    void TearDown() override
    {
        bus_->unregisterService(kService);
        bus_->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        qunsetenv("XDG_SESSION_TYPE");
    }
    QString saved(const QImage& image)
    {
        const QString path = dir_.filePath(QStringLiteral("Screenshot.png"));
        EXPECT_TRUE(image.save(path));
        return QUrl::fromLocalFile(path).toString();
    }

    StandInPortal portal_;
    std::unique_ptr<QDBusConnection> bus_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(ScreenshotPortal, ThePictureItNamesIsTakenAndItsFileRemoved)
{
    const QImage screen = pattern(1024, 768);
    const QString theirs = dir_.filePath(QStringLiteral("Screenshot from earlier.png"));
    ASSERT_TRUE(screen.save(theirs));
    for (bool honoursToken : {true, false}) {
        portal_.uri = saved(screen);
        portal_.honoursToken = honoursToken; // an older portal makes up its own request path
        const QImage shot = platform::portalScreenshot(5s);
        EXPECT_EQ(shot.convertToFormat(QImage::Format_RGB32), screen) << honoursToken;
        EXPECT_FALSE(QFile::exists(QUrl(portal_.uri).toLocalFile())) << honoursToken;
    }
    // Only the file of the request goes: the player's other pictures stay.
    EXPECT_TRUE(QFile::exists(theirs));
    EXPECT_EQ(portal_.lastOptions.value(QStringLiteral("interactive")), QVariant(false));
}

TEST_F(ScreenshotPortal, EveryOtherAnswerGivesNoPicture)
{
    portal_.uri = saved(pattern(64, 64));
    portal_.response = 1; // the player cancelled
    EXPECT_TRUE(platform::portalScreenshot(5s).isNull());
    portal_.response = 2;
    EXPECT_TRUE(platform::portalScreenshot(5s).isNull());

    portal_.response = 0;
    portal_.uri = QUrl::fromLocalFile(dir_.filePath(QStringLiteral("gone.png"))).toString();
    EXPECT_TRUE(platform::portalScreenshot(5s).isNull());
    portal_.uri = QStringLiteral("https://example.org/shot.png");
    EXPECT_TRUE(platform::portalScreenshot(5s).isNull());

    portal_.answers = false; // a request that never ends
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(platform::portalScreenshot(300ms).isNull());
    EXPECT_LT(waited.elapsed(), 3000);
}

TEST_F(ScreenshotPortal, NoPortalGivesNoPicture)
{
    bus_->unregisterService(kService);
    EXPECT_TRUE(platform::portalScreenshot(5s).isNull());
}

TEST_F(ScreenshotPortal, AWaylandSessionTakesTheScreenFromThePortal)
{
    qputenv("XDG_SESSION_TYPE", "wayland");
    // A screen of twice the density: the snapshot comes at the screen's own size.
    portal_.uri = saved(pattern(2048, 1536));
    const QImage shot = platform::Screen::snapshot();
    EXPECT_EQ(portal_.calls, 1);
    EXPECT_EQ(shot.size(), QSize(1024, 768));

    // Refused, or no portal at all: no snapshot, never XWayland's picture of the screen,
    // which shows none of the other programs' windows.
    portal_.response = 1;
    EXPECT_TRUE(platform::Screen::snapshot().isNull());
    bus_->unregisterService(kService);
    EXPECT_TRUE(platform::Screen::snapshot().isNull());
}
