#pragma once
// libwebp and its demuxer, loaded the first time a WebP picture is decoded rather than with
// the program: a start never needs them, and most games never see such a picture.
#include <webp/decode.h>
#include <webp/demux.h>

namespace platform::picture {

// The functions of libwebp the game calls, each named as in <webp/decode.h>. The header's
// inline WebPGetFeatures and WebPInitDecoderConfig call the *Internal ones with the header's
// WEBP_DECODER_ABI_VERSION, which the library checks; the game does the same through these.
struct WebpLibrary {
    decltype(&::WebPDecode) WebPDecode;
    decltype(&::WebPFreeDecBuffer) WebPFreeDecBuffer;
    decltype(&::WebPGetFeaturesInternal) WebPGetFeaturesInternal;
    decltype(&::WebPInitDecoderConfigInternal) WebPInitDecoderConfigInternal;
};

// The functions of libwebpdemux the game calls, each named as in <webp/demux.h>; WebPDemux is
// WebPDemuxInternal with WEBP_DEMUX_ABI_VERSION, as above.
struct WebpDemuxLibrary {
    decltype(&::WebPDemuxDelete) WebPDemuxDelete;
    decltype(&::WebPDemuxGetChunk) WebPDemuxGetChunk;
    decltype(&::WebPDemuxGetFrame) WebPDemuxGetFrame;
    decltype(&::WebPDemuxGetI) WebPDemuxGetI;
    decltype(&::WebPDemuxInternal) WebPDemuxInternal;
    decltype(&::WebPDemuxReleaseChunkIterator) WebPDemuxReleaseChunkIterator;
    decltype(&::WebPDemuxReleaseIterator) WebPDemuxReleaseIterator;
};

// Each library, loaded on the first call from any thread; null when it cannot be loaded,
// and a WebP picture then fails to load as a damaged one does.
const WebpLibrary* webpLibrary();
const WebpDemuxLibrary* webpDemuxLibrary();
// The same, once decodeWebp has made sure both are there.
inline const WebpLibrary& libwebp() { return *webpLibrary(); }
inline const WebpDemuxLibrary& libwebpdemux() { return *webpDemuxLibrary(); }

} // namespace platform::picture
