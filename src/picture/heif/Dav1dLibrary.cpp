/*
 * Fills the table of dav1d's functions by resolving each name in the loaded library.
 */
#include "picture/heif/Dav1dLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const Dav1dLibrary* dav1dLibrary()
{
    // The soname the build found.
    return loadOnce<Dav1dLibrary>(SDV_DAV1D_SONAME, [](void* handle, Dav1dLibrary& l) {
// One name serves as both symbol string and member, so the two cannot differ.
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // The chain stops at the first name that does not resolve.
        return SDV_RESOLVE(dav1d_close) &&
               SDV_RESOLVE(dav1d_data_unref) &&
               SDV_RESOLVE(dav1d_data_wrap) &&
               SDV_RESOLVE(dav1d_default_settings) &&
               SDV_RESOLVE(dav1d_get_picture) &&
               SDV_RESOLVE(dav1d_open) &&
               SDV_RESOLVE(dav1d_picture_unref) &&
               SDV_RESOLVE(dav1d_send_data);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
