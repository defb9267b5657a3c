#pragma once
// libuemf, loaded the first time an EMF or WMF picture is read rather than with the program:
// a start never needs it, and most games never see such a picture.
#include <uemf_safe.h>
#include <uwmf.h>

namespace platform::picture {

// The functions of libuemf the players call, each named as in <uemf_safe.h> and <uwmf.h>.
struct UemfLibrary {
    decltype(&::U_emf_record_safe) U_emf_record_safe;
    decltype(&::wmfheader_get) wmfheader_get;
    decltype(&::U_WMRRECSAFE_get) U_WMRRECSAFE_get;
    decltype(&::U_WMRCREATEREGION_get) U_WMRCREATEREGION_get;
    decltype(&::U_WMRFILLREGION_get) U_WMRFILLREGION_get;
    decltype(&::U_WMRFRAMEREGION_get) U_WMRFRAMEREGION_get;
    decltype(&::U_WMRINVERTREGION_get) U_WMRINVERTREGION_get;
    decltype(&::U_WMRPAINTREGION_get) U_WMRPAINTREGION_get;
    decltype(&::U_WMRSELECTCLIPREGION_get) U_WMRSELECTCLIPREGION_get;
};

// The library, loaded on the first call from any thread; null when it cannot be loaded,
// and a metafile then fails to load as a damaged one does.
const UemfLibrary* uemfLibrary();
// The same, once the file's header has been read (which makes sure it is there).
inline const UemfLibrary& libuemf() { return *uemfLibrary(); }

} // namespace platform::picture
