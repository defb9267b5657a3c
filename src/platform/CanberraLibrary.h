#pragma once
// libcanberra, loaded with the first event sound rather than with the program: a start never
// needs it, and with its own libraries (libvorbisfile, libltdl, libtdb) it lengthens every start.
#include <canberra.h>

namespace platform {

// The functions of libcanberra the game calls, each named as in <canberra.h>.
struct CanberraLibrary {
    decltype(&::ca_context_change_props) ca_context_change_props;
    decltype(&::ca_context_create) ca_context_create;
    decltype(&::ca_context_destroy) ca_context_destroy;
    decltype(&::ca_context_open) ca_context_open;
    decltype(&::ca_context_play_full) ca_context_play_full;
    decltype(&::ca_proplist_create) ca_proplist_create;
    decltype(&::ca_proplist_destroy) ca_proplist_destroy;
    decltype(&::ca_proplist_sets) ca_proplist_sets;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and then no sound plays, as when the sound server cannot be reached.
const CanberraLibrary* canberraLibrary();
// The same, once the sound context has been made (which makes sure it is there).
inline const CanberraLibrary& libcanberra() { return *canberraLibrary(); }

} // namespace platform
