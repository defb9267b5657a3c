// The desktop style in a real Wayland session: the game runs through XWayland and asks
// the compositor's own screenshot portal for the screen. sway.sh and gnome-shell.sh
// start the session and name the compositor in SDV_COMPOSITOR (sway or gnome-shell).
// The headless compositors have no input devices, so the clicks are Qt's own; what the
// screen shows is read from the compositor's own screenshot, never from the game.
#include "GameFixture.h"
#include "platform/Menu.h"
#include "records/Chempions.h"
#include "settings/SettingsDialog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QUrl>
#include <functional>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include "desktop/X11Properties.h"
#include <X11/Xatom.h>

namespace {

using namespace std::chrono_literals;

QString compositor() { return qEnvironmentVariable("SDV_COMPOSITOR"); }

// Runs the event loop until `done` holds or `limit` passes; true when it held.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s)
{
    return QTest::qWaitFor(done, static_cast<int>(limit.count()));
}

// The whole screen as the compositor itself sees it: grim on sway, GNOME Shell's own
// screenshot interface there. GNOME Shell answers only its screenshot tool's name, so
// a connection of its own takes that name for the call.
QImage compositorShot()
{
    const QString path = QDir::temp().filePath(QStringLiteral("sdv-compositor-shot.png"));
    QFile::remove(path);
    if (compositor() == QLatin1String("sway")) {
        if (QProcess::execute(QStringLiteral("grim"), {path}) != 0)
            return {};
    } else {
        QDBusConnection shooter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("shooter"));
        if (!shooter.isConnected() || !shooter.registerService(QStringLiteral("org.gnome.Screenshot")))
            return {};
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
            QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("Screenshot"));
        call << false << false << path;
        const QDBusMessage reply = shooter.call(call, QDBus::Block, 10000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().value(0).toBool() != true)
            return {};
    }
    QImage shot(path);
    QFile::remove(path);
    return shot.convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Blocks of strong colours under fine noise: a tile cut from the wrong place, even a
// pixel off, cannot match it.
QImage patternImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan, Qt::darkRed, Qt::darkGreen};
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor c = colours[(x / 97 + y / 61) % 8];
            const int n = int(noise.bounded(80)) - 40;
            image.setPixel(x, y, qRgb(std::clamp(c.red() + n, 0, 255), std::clamp(c.green() - n, 0, 255),
                                      std::clamp(c.blue() + n, 0, 255)));
        }
    }
    return image;
}

// A window of the test's own that fills the screen with the pattern: the desktop the
// board is to show. Without a title bar, whose look changes with the focus the board
// takes and gives back.
class PatternWindow : public QWidget {
public:
    PatternWindow() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setWindowTitle(QStringLiteral("sdv-pattern"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.size() != size())
            image_ = patternImage(size());
        QPainter(this).drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

// The place and size of a window's client area on the screen, from the X server.
QRect clientRect(WId window)
{
    Display* display = platform::x11::display();
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!display || !XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) ||
        !XTranslateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &child))
        return {};
    return {rootX, rootY, int(width), int(height)};
}

bool hasState(WId window, const char* state)
{
    Display* display = platform::x11::display();
    const Atom wanted = XInternAtom(display, state, False);
    for (long atom : platform::x11::property32(display, window, "_NET_WM_STATE", XA_ATOM))
        if (Atom(atom) == wanted)
            return true;
    return false;
}

// left, right, top, bottom; empty when the manager put none.
std::vector<long> frameExtents(WId window)
{
    return platform::x11::property32(platform::x11::display(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

// sway's own record of the X window: its container in the layout tree.
QJsonObject swayNode(WId window)
{
    QProcess tree;
    tree.start(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!tree.waitForFinished(10000))
        return {};
    std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& node) -> QJsonObject {
        if (node.value(QStringLiteral("window")).toInteger() == qint64(window))
            return node;
        for (const QString& key : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
            for (const QJsonValue child : node.value(key).toArray()) {
                const QJsonObject found = find(child.toObject());
                if (!found.isEmpty())
                    return found;
            }
        return {};
    };
    return find(QJsonDocument::fromJson(tree.readAllStandardOutput()).object());
}

QRect jsonRect(const QJsonValue& value)
{
    const QJsonObject r = value.toObject();
    return {r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
            r.value(QStringLiteral("width")).toInt(), r.value(QStringLiteral("height")).toInt()};
}

// The Response signals of portal requests, whatever their path: which file the portal
// saved the screen in.
class PortalAnswers : public QObject {
    Q_OBJECT
public:
    PortalAnswers()
    {
        QDBusConnection::sessionBus().connect({}, {}, QStringLiteral("org.freedesktop.portal.Request"),
                                              QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }
    QList<uint> codes;
    QStringList uris;

public slots:
    void onResponse(uint code, const QVariantMap& results)
    {
        codes << code;
        uris << results.value(QStringLiteral("uri")).toString();
    }
};

} // namespace

class PortalSession : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        ASSERT_TRUE(compositor() == QLatin1String("sway") || compositor() == QLatin1String("gnome-shell"));
        pattern_.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern_));
        ASSERT_TRUE(waitFor([this] { return patternShown(); })) << "the pattern window never showed";
        GameFixture::SetUp();
    }

    void TearDown() override
    {
        if (HasFailure())
            keep(last_, QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                            QStringLiteral("-failure"));
        GameFixture::TearDown();
    }

    // Keeps a picture among the failure pictures.
    static void keep(const QImage& image, const QString& name)
    {
        if (!image.isNull() && !qEnvironmentVariableIsEmpty("SDV_SHOTS"))
            image.save(QDir(qEnvironmentVariable("SDV_SHOTS")).filePath(name + QStringLiteral(".png")));
    }

    QImage shot()
    {
        last_ = compositorShot();
        return last_;
    }

    // Whether the middle of the screen, where no other window stands yet, shows the pattern.
    bool patternShown()
    {
        const QImage screen = shot();
        const QPoint at = pattern_.mapToGlobal(QPoint(0, 0));
        if (screen.size() != QSize(1024, 768) || !pattern_.geometry().contains(QRect(300, 300, 400, 20)))
            return false;
        const QImage drawn = patternImage(pattern_.size());
        for (int y = 300; y < 320; ++y)
            for (int x = 300; x < 700; ++x)
                if (!near(screen.pixel(x, y), drawn.pixel(x - at.x(), y - at.y()), 8))
                    return false;
        return true;
    }

    // Right-clicks the board and chooses the item with this text from its popup menu.
    void chooseFromMenu(const QString& text)
    {
        bool chosen = false;
        platform::PopupMenu::popupHookForTests() = [&](platform::PopupMenu* menu) {
            for (QAction* action : menu->openMenu()->findChildren<QAction*>()) {
                if (action->text().remove(QLatin1Char('&')) == text && action->isEnabled()) {
                    chosen = true;
                    action->trigger();
                    return;
                }
            }
        };
        click(QPoint(form->width() / 2 + 7, form->height() / 2 + 5), Qt::RightButton);
        platform::PopupMenu::popupHookForTests() = nullptr;
        ASSERT_TRUE(chosen) << text.toStdString() << " is not in the menu";
    }

    // Pixels of the tiles on `after` that differ from the screen `before` showed at their
    // home, the best of a few pixels' shift (the tiles' frames), over the pixels the board
    // did not hide in `before`. The worst tile's share of differing pixels.
    double worstTileDifference(const QImage& before, const QImage& after, const QRect& hidden, QString* where)
    {
        const int cw = platform::Screen::Width() / 4, ch = platform::Screen::Height() / 4;
        double worst = 0;
        for (int n = 0; n < 15; ++n) {
            const QRect inside = QRect((n % 4) * cw, (n / 4) * ch, cw, ch).adjusted(4, 4, -4, -4);
            double best = 1;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    int counted = 0, differing = 0;
                    for (int y = inside.top(); y <= inside.bottom(); y += 2) {
                        for (int x = inside.left(); x <= inside.right(); x += 2) {
                            if (hidden.contains(x + dx, y + dy))
                                continue;
                            ++counted;
                            differing += !near(after.pixel(x, y), before.pixel(x + dx, y + dy));
                        }
                    }
                    if (counted > 0)
                        best = std::min(best, double(differing) / counted);
                }
            }
            if (best > worst) {
                worst = best;
                *where = QStringLiteral("tile %1: %2% of its pixels differ").arg(n + 1).arg(int(best * 100));
            }
        }
        return worst;
    }

    // Whether a window is drawn on the screen: its area of the compositor's shot is no
    // flat fill, mostly not black, and not the board that lay there before it opened.
    bool drawnOver(QWidget* window, const QImage& beneath)
    {
        const QImage screen = shot();
        const QRect area = clientRect(window->winId()).intersected(screen.rect());
        if (area.width() < 20 || area.height() < 20)
            return false;
        QSet<QRgb> colours;
        int black = 0, same = 0, all = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = screen.pixel(x, y);
                colours.insert(p);
                black += qRed(p) + qGreen(p) + qBlue(p) < 30;
                same += near(p, beneath.pixel(x, y), 8);
                ++all;
            }
        }
        lastDrawn_ = QStringLiteral("%1 colours, %2% black, %3% as before at %4,%5 %6x%7")
                         .arg(colours.size()).arg(100 * black / all).arg(100 * same / all)
                         .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        return colours.size() > 8 && black < all / 2 && same < all / 2;
    }

    // Whether the standard board is framed, not full-screen and centred on the screen.
    bool framedAndCentred()
    {
        const WId window = form->winId();
        const QRect client = clientRect(window);
        const QRect screen(QPoint(0, 0), QSize(platform::Screen::Width(), platform::Screen::Height()));
        const bool fullScreen = hasState(window, "_NET_WM_STATE_FULLSCREEN");
        bool framed = false;
        QRect outer;
        if (compositor() == QLatin1String("sway")) {
            // sway tells X clients no frame extents: its own tree says how it frames them.
            const QJsonObject node = swayNode(window);
            const QString border = node.value(QStringLiteral("border")).toString();
            const int mode = node.value(QStringLiteral("fullscreen_mode")).toInt();
            framed = !border.isEmpty() && border != QLatin1String("none") && mode == 0;
            outer = jsonRect(node.value(QStringLiteral("rect")));
            lastPlace_ = QStringLiteral("sway: border %1, fullscreen mode %2; ").arg(border).arg(mode);
        } else {
            const std::vector<long> frame = frameExtents(window);
            framed = frame.size() == 4 && frame[0] + frame[1] + frame[2] + frame[3] > 0;
            if (frame.size() == 4)
                outer = client.adjusted(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
            lastPlace_ = frame.size() == 4 ? QStringLiteral("frame extents %1 %2 %3 %4; ")
                                                 .arg(frame[0]).arg(frame[1]).arg(frame[2]).arg(frame[3])
                                           : QStringLiteral("no frame extents; ");
        }
        lastPlace_ += QStringLiteral("client %1,%2 %3x%4, outer %5,%6 %7x%8, _NET_WM_STATE_FULLSCREEN %9")
                          .arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())
                          .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                          .arg(fullScreen ? QStringLiteral("set") : QStringLiteral("clear"));
        const QPoint off = outer.center() - screen.center();
        return framed && !fullScreen && client.size() == QSize(208, 208) && std::abs(off.x()) <= 2 &&
               std::abs(off.y()) <= 2;
    }

    PatternWindow pattern_;
    QImage last_;
    QString lastDrawn_, lastPlace_;
};

TEST_F(PortalSession, TheDesktopStyleShowsTheScreenThroughThePortal)
{
    // The board's place with a margin for whatever frame the compositor draws: the
    // portal's picture is taken with the board hidden, so what lay under it is unknown.
    const QImage before = shot();
    ASSERT_FALSE(before.isNull()) << "no screenshot from the compositor";
    const QRect board = clientRect(form->winId()).adjusted(-40, -40, 40, 40);

    PortalAnswers answers;
    chooseFromMenu(QStringLiteral("Рабочий стол"));
    // The switch ends on a later turn, once the board is off the screen.
    ASSERT_TRUE(waitFor([&] { return !form->DesktopSwitching; }, 40s));
    ASSERT_EQ(form->Style, core::StyleDesktop) << "the portal gave no picture; beeps: " << beeps().size();
    ASSERT_EQ(answers.codes, QList<uint>{0});
    const QUrl saved(answers.uris.value(0));
    ASSERT_TRUE(saved.isLocalFile()) << answers.uris.value(0).toStdString();
    EXPECT_FALSE(QFile::exists(saved.toLocalFile())) << "the portal's file is left: " << saved.toLocalFile().toStdString();

    QString where;
    QImage desktop;
    const bool tilesShowTheScreen = waitFor([&] {
        desktop = shot();
        return !desktop.isNull() && worstTileDifference(before, desktop, board, &where) < 0.1;
    });
    EXPECT_TRUE(tilesShowTheScreen) << "the tiles do not show the screen: " << where.toStdString();
    if (!tilesShowTheScreen) {
        keep(before, QStringLiteral("before-desktop-style"));
        keep(desktop, QStringLiteral("desktop-style"));
    }

    // Over the desktop board, the settings and the records are drawn.
    chooseFromMenu(QStringLiteral("Настройка"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app::Settings));
    EXPECT_TRUE(waitFor([&] { return drawnOver(app::Settings, desktop); }))
        << "the settings are not drawn: " << lastDrawn_.toStdString();
    app::Settings->CancelClick();
    ASSERT_TRUE(waitFor([] { return !app::Settings->isVisible() && app::Form1->isEnabled(); }));

    chooseFromMenu(QStringLiteral("Чемпионы"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app::Chempions));
    EXPECT_TRUE(waitFor([&] { return drawnOver(app::Chempions, desktop); }))
        << "the records are not drawn: " << lastDrawn_.toStdString();
    app::Chempions->close();

    chooseFromMenu(QStringLiteral("Стандартный стиль"));
    EXPECT_EQ(form->Style, core::StyleStandard);
    EXPECT_TRUE(waitFor([this] { return framedAndCentred(); }))
        << "the standard board after the desktop style: " << lastPlace_.toStdString();
    shot();
}

#include "PortalSessionTest.moc"
