#include "picture/codecs/WebpLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

#define SDV_RESOLVE(name) resolve(handle, #name, l.name)

const WebpLibrary* webpLibrary()
{
    static const WebpLibrary* const library = []() -> const WebpLibrary* {
        // The soname the build found.
        void* handle = openLibrary(SDV_WEBP_SONAME);
        if (!handle)
            return nullptr;
        static WebpLibrary l{};
        const bool all = SDV_RESOLVE(WebPDecode) && SDV_RESOLVE(WebPFreeDecBuffer) &&
                         SDV_RESOLVE(WebPGetFeaturesInternal) && SDV_RESOLVE(WebPInitDecoderConfigInternal);
        return all ? &l : nullptr;
    }();
    return library;
}

const WebpDemuxLibrary* webpDemuxLibrary()
{
    static const WebpDemuxLibrary* const library = []() -> const WebpDemuxLibrary* {
        void* handle = openLibrary(SDV_WEBPDEMUX_SONAME);
        if (!handle)
            return nullptr;
        static WebpDemuxLibrary l{};
        const bool all = SDV_RESOLVE(WebPDemuxDelete) && SDV_RESOLVE(WebPDemuxGetChunk) &&
                         SDV_RESOLVE(WebPDemuxGetFrame) && SDV_RESOLVE(WebPDemuxGetI) &&
                         SDV_RESOLVE(WebPDemuxInternal) && SDV_RESOLVE(WebPDemuxReleaseChunkIterator) &&
                         SDV_RESOLVE(WebPDemuxReleaseIterator);
        return all ? &l : nullptr;
    }();
    return library;
}

#undef SDV_RESOLVE

} // namespace platform::picture
