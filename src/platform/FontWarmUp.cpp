#include "platform/FontWarmUp.h"

#include <QFontMetrics>
#include <QString>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

struct JoinedAtExit {
    std::thread thread;
    ~JoinedAtExit()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::thread& configurationReader()
{
    static JoinedAtExit reader;
    return reader.thread;
}

} // namespace

void FontWarmUp::readFontConfigurationInAdvance()
{
    std::thread& reader = configurationReader();
    if (!reader.joinable())
        reader = std::thread([] { FcInit(); });
}

FontWarmUp::FontWarmUp(std::vector<Font> fonts)
{
    // Two threads loading fontconfig's configuration at once would each read all of it.
    if (configurationReader().joinable())
        configurationReader().join();
    // Made here, in the caller's thread: toQFont may measure a font itself.
    std::vector<QFont> qfonts;
    for (const Font& font : fonts)
        qfonts.push_back(font.toQFont());
    // And the application's default, which Qt's own controls lay their text out in
    // before they take their window's font.
    qfonts.emplace_back();
    worker_ = std::thread([qfonts = std::move(qfonts)] {
        for (const QFont& font : qfonts) {
            // Qt finds a typeface's fallbacks per script: the captions are Russian, the
            // numbers and some buttons' texts Latin.
            const QFontMetrics metrics(font);
            (void)metrics.horizontalAdvance(QStringLiteral("Вид"));
            (void)metrics.horizontalAdvance(QStringLiteral("OK 15"));
        }
    });
}

FontWarmUp::~FontWarmUp()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace platform
