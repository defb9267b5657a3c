#pragma once
// The colours of a HEIF picture, as libheif describes them: an ICC profile or an nclx description
// in the item's colr box, else the description the coded stream carries.
#include "picture/Colour.h"

#include <optional>

struct heif_image_handle;
struct heif_color_profile_nclx;

namespace platform::picture {

// stream: the coded stream's own description, null when it has none (a grid's pasted picture).
ColourSpace heifColour(const heif_image_handle* handle, const heif_color_profile_nclx* stream);

// The matrix (H.273 matrix_coefficients) and range the item's nclx colr box states, if it has one.
struct HeifMatrix {
    int code = 6;
    bool fullRange = true;
};
std::optional<HeifMatrix> heifStatedMatrix(const heif_image_handle* handle);

} // namespace platform::picture
