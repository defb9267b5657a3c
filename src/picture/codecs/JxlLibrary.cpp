/*
 * Fills the table of function pointers through which libjxl is called. The callback gets the
 * decoder library's handle, opens the thread runner's library itself and looks each function up in
 * the library that holds it. A single failure makes it return false.
 */
#include "picture/codecs/JxlLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const JxlLibrary* jxlLibrary()
{
    // The sonames the build found: the decoder's, and its thread runner's.
    return loadOnce<JxlLibrary>(SDV_JXL_SONAME, [](void* handle, JxlLibrary& l) {
        void* threads = openLibrary(SDV_JXL_THREADS_SONAME);
        if (!threads)
            return false;
// One token gives both the looked-up string and the field, so fields must keep libjxl's exact
// names: JxlDecoderCreate becomes resolve(handle, "JxlDecoderCreate", l.JxlDecoderCreate).
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // The chain stops at the first failed lookup. A function added to the struct needs its own
        // entry here.
        const bool decoder = SDV_RESOLVE(JxlDecoderCreate) && SDV_RESOLVE(JxlDecoderDestroy) &&
                             SDV_RESOLVE(JxlDecoderSetParallelRunner) && SDV_RESOLVE(JxlDecoderSubscribeEvents) &&
                             SDV_RESOLVE(JxlDecoderSetInput) && SDV_RESOLVE(JxlDecoderCloseInput) &&
                             SDV_RESOLVE(JxlDecoderProcessInput) && SDV_RESOLVE(JxlDecoderGetBasicInfo) &&
                             SDV_RESOLVE(JxlDecoderGetColorAsEncodedProfile) &&
                             SDV_RESOLVE(JxlDecoderGetICCProfileSize) && SDV_RESOLVE(JxlDecoderGetColorAsICCProfile) &&
                             SDV_RESOLVE(JxlDecoderSetPreferredColorProfile) &&
                             SDV_RESOLVE(JxlDecoderImageOutBufferSize) && SDV_RESOLVE(JxlDecoderSetImageOutBuffer) &&
                             SDV_RESOLVE(JxlDecoderSetImageOutCallback);
#undef SDV_RESOLVE
// Same macro, now searching the runner's handle.
#define SDV_RESOLVE(name) resolve(threads, #name, l.name)
        return decoder && SDV_RESOLVE(JxlThreadParallelRunner) && SDV_RESOLVE(JxlThreadParallelRunnerCreate) &&
               SDV_RESOLVE(JxlThreadParallelRunnerDefaultNumWorkerThreads) &&
               SDV_RESOLVE(JxlThreadParallelRunnerDestroy);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
