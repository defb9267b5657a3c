#pragma once
// dav1d, the AV1 decoder of AVIF pictures, loaded the first time one is decoded straight rather
// than with the program: a start never needs it, and most games never see such a picture.
#include <dav1d/dav1d.h>

namespace platform::picture {

// The functions of libdav1d the game calls, each named as in <dav1d/dav1d.h>.
struct Dav1dLibrary {
    decltype(&::dav1d_close) dav1d_close;
    decltype(&::dav1d_data_unref) dav1d_data_unref;
    decltype(&::dav1d_data_wrap) dav1d_data_wrap;
    decltype(&::dav1d_default_settings) dav1d_default_settings;
    decltype(&::dav1d_get_picture) dav1d_get_picture;
    decltype(&::dav1d_open) dav1d_open;
    decltype(&::dav1d_picture_unref) dav1d_picture_unref;
    decltype(&::dav1d_send_data) dav1d_send_data;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and an AVIF picture then fails to load as a damaged one does.
const Dav1dLibrary* dav1dLibrary();
// The same, once the stream's decoder has made sure it is there.
inline const Dav1dLibrary& libdav1d() { return *dav1dLibrary(); }

} // namespace platform::picture
