#pragma once
// libde265, the HEVC decoder of HEIC pictures, loaded the first time one is decoded straight
// rather than with the program: a start never needs it, and most games never see such a picture.
#include <libde265/de265.h>

namespace platform::picture {

// The functions of libde265 the game calls, each named as in <libde265/de265.h>.
struct De265Library {
    decltype(&::de265_decode) de265_decode;
    decltype(&::de265_flush_data) de265_flush_data;
    decltype(&::de265_free_decoder) de265_free_decoder;
    decltype(&::de265_get_bits_per_pixel) de265_get_bits_per_pixel;
    decltype(&::de265_get_chroma_format) de265_get_chroma_format;
    decltype(&::de265_get_image_height) de265_get_image_height;
    decltype(&::de265_get_image_plane) de265_get_image_plane;
    decltype(&::de265_get_image_width) de265_get_image_width;
    decltype(&::de265_get_next_picture) de265_get_next_picture;
    decltype(&::de265_isOK) de265_isOK;
    decltype(&::de265_new_decoder) de265_new_decoder;
    decltype(&::de265_push_NAL) de265_push_NAL;
    decltype(&::de265_set_parameter_bool) de265_set_parameter_bool;
    decltype(&::de265_start_worker_threads) de265_start_worker_threads;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and a HEIC picture then fails to load as a damaged one does.
const De265Library* de265Library();
// The same, once the stream's decoder has made sure it is there.
inline const De265Library& libde265() { return *de265Library(); }

} // namespace platform::picture
