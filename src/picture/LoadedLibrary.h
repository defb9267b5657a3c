#pragma once
// A library loaded when it is first needed rather than with the program, and its functions
// taken from it by name: codecs of the rarer picture kinds and the sound library, which a start
// never needs, and whose loading would lengthen every start.
#include <dlfcn.h>

namespace platform::picture {

// The library of that soname, kept loaded for the rest of the run; null when it cannot be.
inline void* openLibrary(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

// Takes the function of that name from the library; false when it has none.
template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace platform::picture
