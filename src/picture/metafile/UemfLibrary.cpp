#include "picture/metafile/UemfLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const UemfLibrary* uemfLibrary()
{
    static const UemfLibrary* const library = []() -> const UemfLibrary* {
        // The soname the build found.
        void* handle = openLibrary(SDV_UEMF_SONAME);
        if (!handle)
            return nullptr;
        static UemfLibrary l{};
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        const bool all = SDV_RESOLVE(U_emf_record_safe) &&
                         SDV_RESOLVE(wmfheader_get) &&
                         SDV_RESOLVE(U_WMRRECSAFE_get) &&
                         SDV_RESOLVE(U_WMRCREATEREGION_get) &&
                         SDV_RESOLVE(U_WMRFILLREGION_get) &&
                         SDV_RESOLVE(U_WMRFRAMEREGION_get) &&
                         SDV_RESOLVE(U_WMRINVERTREGION_get) &&
                         SDV_RESOLVE(U_WMRPAINTREGION_get) &&
                         SDV_RESOLVE(U_WMRSELECTCLIPREGION_get);
#undef SDV_RESOLVE
        return all ? &l : nullptr;
    }();
    return library;
}

} // namespace platform::picture
