// libFuzzer entry point for the reader of the recent pictures' icon file.
#include "core/RecentIcons.h"
#include "styles/IconFile.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage strip = styles::decodeIconStrip(bytes);
    if (strip.isNull())
        return 0;
    // What the reader accepts is always a strip the start-up can cut into slots.
    if (strip.height() != core::kIconSize || strip.width() <= 0 || strip.width() > core::kLargestIconStripWidth)
        std::abort();
    for (int k = 1; k <= core::iconSlotsToRead(strip.width()); ++k)
        if (strip.copy(core::kIconSize * (k - 1), 0, core::kIconSize, core::kIconSize).isNull())
            std::abort();
    return 0;
}
