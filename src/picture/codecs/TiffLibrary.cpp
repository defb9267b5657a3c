/*
 * Fills the table of libtiff functions by looking up each one by name in the shared library, with
 * loadOnce in charge of the loading.
 */
#include "picture/codecs/TiffLibrary.h"

#include "picture/LoadedLibrary.h"

namespace platform::picture {

const TiffLibrary* tiffLibrary()
{
    // The soname the build found.
    return loadOnce<TiffLibrary>(SDV_TIFF_SONAME, [](void* handle, TiffLibrary& l) {
// One name gives both the symbol text and the field, so the two cannot differ: TIFFClose becomes
// resolve(handle, "TIFFClose", l.TIFFClose).
#define SDV_RESOLVE(name) resolve(handle, #name, l.name)
        // The chain stops at the first name that does not resolve and reports failure; a field
        // added to the table needs its line here.
        return SDV_RESOLVE(TIFFClientOpenExt) &&
               SDV_RESOLVE(TIFFClose) &&
               SDV_RESOLVE(TIFFGetField) &&
               SDV_RESOLVE(TIFFGetFieldDefaulted) &&
               SDV_RESOLVE(TIFFIsTiled) &&
               SDV_RESOLVE(TIFFOpenOptionsAlloc) &&
               SDV_RESOLVE(TIFFOpenOptionsFree) &&
               SDV_RESOLVE(TIFFOpenOptionsSetErrorHandlerExtR) &&
               SDV_RESOLVE(TIFFOpenOptionsSetMaxSingleMemAlloc) &&
               SDV_RESOLVE(TIFFOpenOptionsSetWarningHandlerExtR) &&
               SDV_RESOLVE(TIFFRGBAImageBegin) &&
               SDV_RESOLVE(TIFFRGBAImageEnd) &&
               SDV_RESOLVE(TIFFRGBAImageGet) &&
               SDV_RESOLVE(TIFFRGBAImageOK) &&
               SDV_RESOLVE(TIFFStripSize64) &&
               SDV_RESOLVE(TIFFTileSize64);
#undef SDV_RESOLVE
    });
}

} // namespace platform::picture
