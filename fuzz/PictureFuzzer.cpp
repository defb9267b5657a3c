// libFuzzer entry point for one picture format; the format's extension comes from SDV_FUZZ_EXTENSION.
#include "picture/Picture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Fonts and text drawing in metafiles need a GUI application; offscreen needs no display.
void ensureApplication()
{
    if (QGuiApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "picture_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::Picture picture;
    // Drawn small, as the icon and a preview are, so each input runs quickly.
    if (picture.loadFromData(bytes, QStringLiteral(SDV_FUZZ_EXTENSION),
                             [](QSize natural) { return natural.boundedTo(QSize(160, 120)); })) {
        const QImage image = picture.render(QSize(96, 64));
        if (image.isNull() || picture.width() <= 0 || picture.height() <= 0)
            std::abort();
    }
    return 0;
}
