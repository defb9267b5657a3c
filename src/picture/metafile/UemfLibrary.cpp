/*
 * Fills a table of libuemf function pointers once, by symbol name, for the metafile code to call
 * through.
 */
#include "picture/metafile/UemfLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const UemfLibrary* uemfLibrary()
{
    // The soname the build found.
    return loadOnce<UemfLibrary>(SDV_UEMF_SONAME, [](void* handle, UemfLibrary& l) {
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // Adding a member to UemfLibrary needs a line here; one symbol that fails to resolve makes
        // the whole result false.
        return SDV_RESOLVE(U_emf_record_safe) &&
               SDV_RESOLVE(wmfheader_get) &&
               SDV_RESOLVE(U_WMRRECSAFE_get) &&
               SDV_RESOLVE(U_WMRCREATEREGION_get) &&
               SDV_RESOLVE(U_WMRFILLREGION_get) &&
               SDV_RESOLVE(U_WMRFRAMEREGION_get) &&
               SDV_RESOLVE(U_WMRINVERTREGION_get) &&
               SDV_RESOLVE(U_WMRPAINTREGION_get) &&
               SDV_RESOLVE(U_WMRSELECTCLIPREGION_get);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
