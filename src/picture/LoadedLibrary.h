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

// The functions of the library of that soname, taken from it by `resolveAll` (true when it
// found them all) on the first call, from any thread, and kept for the rest of the run; null
// when the library cannot be loaded or lacks one of them. Functions is one library's struct
// of function pointers: each is loaded once.
template <typename Functions>
const Functions* loadOnce(const char* soname, bool (*resolveAll)(void* library, Functions& functions))
{
    static const Functions* const loaded = [soname, resolveAll]() -> const Functions* {
        static Functions functions{};
        void* library = openLibrary(soname);
        return library && resolveAll(library, functions) ? &functions : nullptr;
    }();
    return loaded;
}

} // namespace platform::picture
