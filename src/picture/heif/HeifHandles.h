/*
 * Ties each libheif object to a std::unique_ptr that frees it through the function table behind
 * libheif(). That call dereferences the loaded library, so a handle may be filled only once
 * heifLibrary() has given a non-null table; an empty handle does not run its deleter and needs no
 * library.
 */
#pragma once
// Owning handles for libheif's objects, shared by the whole decode and the tile-by-tile one.
#include "picture/heif/HeifLibrary.h"

#include <memory>

namespace platform::picture {

struct HeifContextDeleter {
    void operator()(heif_context* context) const { libheif().heif_context_free(context); }
};
struct HeifHandleDeleter {
    void operator()(const heif_image_handle* handle) const { libheif().heif_image_handle_release(handle); }
};
struct HeifImageDeleter {
    void operator()(const heif_image* image) const { libheif().heif_image_release(image); }
};
struct NclxDeleter {
    void operator()(heif_color_profile_nclx* nclx) const { libheif().heif_nclx_color_profile_free(nclx); }
};
struct HeifOptionsDeleter {
    void operator()(heif_decoding_options* options) const { libheif().heif_decoding_options_free(options); }
};

using HeifContext = std::unique_ptr<heif_context, HeifContextDeleter>;
using HeifHandle = std::unique_ptr<const heif_image_handle, HeifHandleDeleter>;
using HeifImage = std::unique_ptr<const heif_image, HeifImageDeleter>;
using HeifOptions = std::unique_ptr<heif_decoding_options, HeifOptionsDeleter>;
using HeifNclx = std::unique_ptr<heif_color_profile_nclx, NclxDeleter>;

// Looks at the main code alone; the error's subcode and message play no part.
inline bool heifOk(const heif_error& error) { return error.code == heif_error_Ok; }

} // namespace platform::picture
