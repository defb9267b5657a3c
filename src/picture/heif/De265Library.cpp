/*
 * Fills the table of libde265's functions by resolving each name in the loaded library, and hands
 * it out through a single accessor.
 */
#include "picture/heif/De265Library.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const De265Library* de265Library()
{
    // The soname the build found.
    return loadOnce<De265Library>(SDV_DE265_SONAME, [](void* handle, De265Library& l) {
// One name gives both the symbol string and the member, so an entry cannot hold another function's
// address.
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // A new member of De265Library needs its line here too, or its pointer is never resolved.
        return SDV_RESOLVE(de265_decode) &&
               SDV_RESOLVE(de265_flush_data) &&
               SDV_RESOLVE(de265_free_decoder) &&
               SDV_RESOLVE(de265_get_bits_per_pixel) &&
               SDV_RESOLVE(de265_get_chroma_format) &&
               SDV_RESOLVE(de265_get_image_height) &&
               SDV_RESOLVE(de265_get_image_plane) &&
               SDV_RESOLVE(de265_get_image_width) &&
               SDV_RESOLVE(de265_get_next_picture) &&
               SDV_RESOLVE(de265_isOK) &&
               SDV_RESOLVE(de265_new_decoder) &&
               SDV_RESOLVE(de265_push_NAL) &&
               SDV_RESOLVE(de265_set_parameter_bool) &&
               SDV_RESOLVE(de265_start_worker_threads);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
