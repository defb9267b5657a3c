/*
 * Fills the table of libheif functions that the decoding code calls through libheif(). loadOnce
 * gets the library's name and a function that looks up one symbol for each field of HeifLibrary.
 */
#include "picture/heif/HeifLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const HeifLibrary* heifLibrary()
{
    // The soname the build found.
    return loadOnce<HeifLibrary>(SDV_HEIF_SONAME, [](void* handle, HeifLibrary& l) {
// One name serves as both the symbol's string and the field, so the two cannot drift apart. A
// function added to HeifLibrary needs its line here as well, or nothing looks it up.
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // The chain stops at the first symbol that is missing and the result is then false, so a
        // library lacking one function is refused as a whole.
        return SDV_RESOLVE(heif_context_alloc) &&
               SDV_RESOLVE(heif_context_free) &&
               SDV_RESOLVE(heif_context_get_primary_image_handle) &&
               SDV_RESOLVE(heif_context_read_from_memory_without_copy) &&
               SDV_RESOLVE(heif_context_set_max_decoding_threads) &&
               SDV_RESOLVE(heif_context_set_maximum_image_size_limit) &&
               SDV_RESOLVE(heif_decode_image) &&
               SDV_RESOLVE(heif_decoding_options_alloc) &&
               SDV_RESOLVE(heif_decoding_options_free) &&
               SDV_RESOLVE(heif_image_get_bits_per_pixel_range) &&
               SDV_RESOLVE(heif_image_get_color_profile_type) &&
               SDV_RESOLVE(heif_image_get_height) &&
               SDV_RESOLVE(heif_image_get_nclx_color_profile) &&
               SDV_RESOLVE(heif_image_get_plane_readonly) &&
               SDV_RESOLVE(heif_image_get_width) &&
               SDV_RESOLVE(heif_image_handle_get_color_profile_type) &&
               SDV_RESOLVE(heif_image_handle_get_height) &&
               SDV_RESOLVE(heif_image_handle_get_nclx_color_profile) &&
               SDV_RESOLVE(heif_image_handle_get_raw_color_profile) &&
               SDV_RESOLVE(heif_image_handle_get_raw_color_profile_size) &&
               SDV_RESOLVE(heif_image_handle_get_width) &&
               SDV_RESOLVE(heif_image_handle_has_alpha_channel) &&
               SDV_RESOLVE(heif_image_handle_is_premultiplied_alpha) &&
               SDV_RESOLVE(heif_image_handle_release) &&
               SDV_RESOLVE(heif_image_release) &&
               SDV_RESOLVE(heif_nclx_color_profile_free);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
