/*
 * Fills two tables of functions by name, one from libwebp for decoding and one from libwebpdemux
 * for the container, each loaded separately through loadOnce.
 */
#include "picture/codecs/WebpLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

// Shared by both loaders below; it relies on their lambdas naming the parameters handle and l.
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)

const WebpLibrary* webpLibrary()
{
    // The soname the build found.
    return loadOnce<WebpLibrary>(SDV_WEBP_SONAME, [](void* handle, WebpLibrary& l) {
        // One missing function fails the whole table.
        return SDV_RESOLVE(WebPDecode) && SDV_RESOLVE(WebPFreeDecBuffer) &&
               SDV_RESOLVE(WebPGetFeaturesInternal) && SDV_RESOLVE(WebPInitDecoderConfigInternal);
    });
}

const WebpDemuxLibrary* webpDemuxLibrary()
{
    return loadOnce<WebpDemuxLibrary>(SDV_WEBPDEMUX_SONAME, [](void* handle, WebpDemuxLibrary& l) {
        return SDV_RESOLVE(WebPDemuxDelete) && SDV_RESOLVE(WebPDemuxGetChunk) &&
               SDV_RESOLVE(WebPDemuxGetFrame) && SDV_RESOLVE(WebPDemuxGetI) &&
               SDV_RESOLVE(WebPDemuxInternal) && SDV_RESOLVE(WebPDemuxReleaseChunkIterator) &&
               SDV_RESOLVE(WebPDemuxReleaseIterator);
    });
}

#undef SDV_RESOLVE

} // namespace platform::picture
