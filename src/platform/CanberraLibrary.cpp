#include "platform/CanberraLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform {

const CanberraLibrary* canberraLibrary()
{
    // The soname the build found.
    return picture::loadOnce<CanberraLibrary>(SDV_CANBERRA_SONAME, [](void* handle, CanberraLibrary& l) {
#define SDV_RESOLVE(name) picture::resolve(handle, #name, l.name)
        return SDV_RESOLVE(ca_context_change_props) &&
               SDV_RESOLVE(ca_context_create) &&
               SDV_RESOLVE(ca_context_destroy) &&
               SDV_RESOLVE(ca_context_open) &&
               SDV_RESOLVE(ca_context_play_full) &&
               SDV_RESOLVE(ca_proplist_create) &&
               SDV_RESOLVE(ca_proplist_destroy) &&
               SDV_RESOLVE(ca_proplist_sets);
#undef SDV_RESOLVE
    });
}

} // namespace platform
