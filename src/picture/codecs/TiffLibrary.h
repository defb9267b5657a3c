#pragma once
// libtiff, loaded the first time a TIFF picture is decoded rather than with the program:
// a start never needs it, and most games never see such a picture.
#include <tiffio.h>

namespace platform::picture {

// The functions of libtiff the game calls, each named as in <tiffio.h>.
struct TiffLibrary {
    decltype(&::TIFFClientOpenExt) TIFFClientOpenExt;
    decltype(&::TIFFClose) TIFFClose;
    decltype(&::TIFFGetField) TIFFGetField;
    decltype(&::TIFFGetFieldDefaulted) TIFFGetFieldDefaulted;
    decltype(&::TIFFIsTiled) TIFFIsTiled;
    decltype(&::TIFFOpenOptionsAlloc) TIFFOpenOptionsAlloc;
    decltype(&::TIFFOpenOptionsFree) TIFFOpenOptionsFree;
    decltype(&::TIFFOpenOptionsSetErrorHandlerExtR) TIFFOpenOptionsSetErrorHandlerExtR;
    decltype(&::TIFFOpenOptionsSetMaxSingleMemAlloc) TIFFOpenOptionsSetMaxSingleMemAlloc;
    decltype(&::TIFFOpenOptionsSetWarningHandlerExtR) TIFFOpenOptionsSetWarningHandlerExtR;
    decltype(&::TIFFRGBAImageBegin) TIFFRGBAImageBegin;
    decltype(&::TIFFRGBAImageEnd) TIFFRGBAImageEnd;
    decltype(&::TIFFRGBAImageGet) TIFFRGBAImageGet;
    decltype(&::TIFFRGBAImageOK) TIFFRGBAImageOK;
    decltype(&::TIFFStripSize64) TIFFStripSize64;
    decltype(&::TIFFTileSize64) TIFFTileSize64;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and a TIFF picture then fails to load as a damaged one does.
const TiffLibrary* tiffLibrary();
// The same, once decodeTiff has made sure it is there.
inline const TiffLibrary& libtiff() { return *tiffLibrary(); }

} // namespace platform::picture
