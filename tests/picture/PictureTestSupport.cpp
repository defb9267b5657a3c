/*
 * Makes scratch files, runs outside encoders, draws the reference image and compares colours for
 * the picture tests, and starts Qt for the whole test program. File names are resolved inside the
 * temporary folder of a Files object, which goes away with that object. Failures are recorded with
 * the test framework and not returned, so a caller carries on with whatever it was given. A static
 * initialiser registers the environment that creates the application before the first test and
 * deletes it after the last.
 */
#include "PictureTestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>

#include <cstdlib>

namespace picture_test {

QString Files::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    file.write(bytes);
    return file.fileName();
}

QByteArray Files::read(const QString& name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QString Files::save(const QString& name, const QImage& image, int quality) const
{
    EXPECT_TRUE(image.save(path(name), nullptr, quality)) << name.toStdString();
    return path(name);
}

// Waits up to 60 seconds. A failed ASSERT leaves only this function, so the caller still runs its
// next line.
void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " did not finish";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                      << process.readAllStandardError().toStdString();
}

QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // With odd sizes the right and bottom quadrants take the extra pixel, so no pixel is left
    // unpainted.
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, width - w, h, Qt::blue);
    painter.fillRect(0, h, w, height - h, Qt::green);
    painter.fillRect(w, h, width - w, height - h, Qt::yellow);
    return image;
}

// Alpha is not compared; tests that depend on it check it separately.
bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
           && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

std::string describe(QColor colour)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).toStdString();
}

namespace {

// Text and fonts in metafiles need a GUI application; the offscreen platform needs no display.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "picture_test";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QGuiApplication* app_ = nullptr;
};

// GoogleTest takes ownership of the environment and deletes it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

} // namespace picture_test
