#pragma once
// libheif, loaded the first time a HEIC or AVIF picture is decoded rather than with the
// program: it brings the HEVC and AV1 encoders (x265, libaom), large libraries whose loading
// lengthens every start, and most games never see such a picture. The decoders the game
// calls straight are loaded the same way (De265Library.h, Dav1dLibrary.h).
#include <libheif/heif.h>

namespace platform::picture {

// The functions of libheif the game calls, each named as in <libheif/heif.h>.
struct HeifLibrary {
    decltype(&::heif_context_alloc) heif_context_alloc;
    decltype(&::heif_context_free) heif_context_free;
    decltype(&::heif_context_get_primary_image_handle) heif_context_get_primary_image_handle;
    decltype(&::heif_context_read_from_memory_without_copy) heif_context_read_from_memory_without_copy;
    decltype(&::heif_context_set_max_decoding_threads) heif_context_set_max_decoding_threads;
    decltype(&::heif_context_set_maximum_image_size_limit) heif_context_set_maximum_image_size_limit;
    decltype(&::heif_decode_image) heif_decode_image;
    decltype(&::heif_decoding_options_alloc) heif_decoding_options_alloc;
    decltype(&::heif_decoding_options_free) heif_decoding_options_free;
    decltype(&::heif_image_get_bits_per_pixel_range) heif_image_get_bits_per_pixel_range;
    decltype(&::heif_image_get_color_profile_type) heif_image_get_color_profile_type;
    decltype(&::heif_image_get_height) heif_image_get_height;
    decltype(&::heif_image_get_nclx_color_profile) heif_image_get_nclx_color_profile;
    decltype(&::heif_image_get_plane_readonly) heif_image_get_plane_readonly;
    decltype(&::heif_image_get_width) heif_image_get_width;
    decltype(&::heif_image_handle_get_color_profile_type) heif_image_handle_get_color_profile_type;
    decltype(&::heif_image_handle_get_height) heif_image_handle_get_height;
    decltype(&::heif_image_handle_get_nclx_color_profile) heif_image_handle_get_nclx_color_profile;
    decltype(&::heif_image_handle_get_raw_color_profile) heif_image_handle_get_raw_color_profile;
    decltype(&::heif_image_handle_get_raw_color_profile_size) heif_image_handle_get_raw_color_profile_size;
    decltype(&::heif_image_handle_get_width) heif_image_handle_get_width;
    decltype(&::heif_image_handle_has_alpha_channel) heif_image_handle_has_alpha_channel;
    decltype(&::heif_image_handle_is_premultiplied_alpha) heif_image_handle_is_premultiplied_alpha;
    decltype(&::heif_image_handle_release) heif_image_handle_release;
    decltype(&::heif_image_release) heif_image_release;
    decltype(&::heif_nclx_color_profile_free) heif_nclx_color_profile_free;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and a HEIF picture then fails to load as a damaged one does.
const HeifLibrary* heifLibrary();
// The same, once decodeHeif has made sure it is there.
inline const HeifLibrary& libheif() { return *heifLibrary(); }

} // namespace platform::picture
