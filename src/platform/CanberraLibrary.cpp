#include "platform/CanberraLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform {

const CanberraLibrary* canberraLibrary()
{
    static const CanberraLibrary* const library = []() -> const CanberraLibrary* {
        // The soname the build found.
        void* handle = picture::openLibrary(SDV_CANBERRA_SONAME);
        if (!handle)
            return nullptr;
        static CanberraLibrary l{};
#define SDV_RESOLVE(name) picture::resolve(handle, #name, l.name)
        const bool all = SDV_RESOLVE(ca_context_change_props) &&
                         SDV_RESOLVE(ca_context_create) &&
                         SDV_RESOLVE(ca_context_destroy) &&
                         SDV_RESOLVE(ca_context_open) &&
                         SDV_RESOLVE(ca_context_play_full) &&
                         SDV_RESOLVE(ca_proplist_create) &&
                         SDV_RESOLVE(ca_proplist_destroy) &&
                         SDV_RESOLVE(ca_proplist_sets);
#undef SDV_RESOLVE
        return all ? &l : nullptr;
    }();
    return library;
}

} // namespace platform
