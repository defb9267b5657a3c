/*
 * Turns the colour description libheif reports for an image into a ColourSpace, and separately
 * reports the matrix and range the item states. An ICC profile is handed on as raw bytes, while an
 * nclx description is reduced to primaries, white point and one gamma. The item's own description
 * wins, and the caller's stream description counts only when the item has neither kind.
 */
#include "picture/heif/HeifColour.h"
#include "picture/heif/HeifLibrary.h"

#include "picture/heif/HeifHandles.h"

#include <QByteArray>

namespace platform::picture {

namespace {

// The exponent of a transfer curve that is a plain power, 0 for sRGB's and those close to it.
double gammaOf(heif_transfer_characteristics transfer)
{
    switch (transfer) {
    case heif_transfer_characteristic_linear: return 1.0;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M: return 2.2;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G: return 2.8;
    default: return 0;
    }
}

ColourSpace colourOfNclx(const heif_color_profile_nclx& nclx)
{
    const bool srgbPrimaries = nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5
                               || nclx.color_primaries == heif_color_primaries_unspecified;
    const double gamma = gammaOf(nclx.transfer_characteristics);
    // Both tests must hold: BT.709 primaries with the System M curve give gamma 2.2 and go on to
    // fromPrimaries, while with the sRGB curve gamma is 0 and the default ColourSpace is returned.
    if (srgbPrimaries && gamma == 0)
        return {};
    return ColourSpace::fromPrimaries({nclx.color_primary_white_x, nclx.color_primary_white_y, nclx.color_primary_red_x,
                                       nclx.color_primary_red_y, nclx.color_primary_green_x, nclx.color_primary_green_y,
                                       nclx.color_primary_blue_x, nclx.color_primary_blue_y},
                                      gamma);
}

} // namespace

ColourSpace heifColour(const heif_image_handle* handle, const heif_color_profile_nclx* stream)
{
    switch (libheif().heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        QByteArray icc(qsizetype(libheif().heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
        // A profile that is empty or cannot be read ends in the default ColourSpace, without
        // falling back to the stream's description.
        if (icc.isEmpty() || !heifOk(libheif().heif_image_handle_get_raw_color_profile(handle, icc.data())))
            return {};
        return ColourSpace::fromIcc(std::move(icc));
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* raw = nullptr;
        if (!heifOk(libheif().heif_image_handle_get_nclx_color_profile(handle, &raw)) || !raw)
            return {};
        const HeifNclx nclx(raw);
        return colourOfNclx(*nclx);
    }
    default: break;
    }
    return stream ? colourOfNclx(*stream) : ColourSpace();
}

// Gives nullopt for an item with an ICC profile or none, so a caller can tell "not stated" from
// HeifMatrix's default values.
std::optional<HeifMatrix> heifStatedMatrix(const heif_image_handle* handle)
{
    heif_color_profile_nclx* raw = nullptr;
    if (libheif().heif_image_handle_get_color_profile_type(handle) != heif_color_profile_type_nclx
        || !heifOk(libheif().heif_image_handle_get_nclx_color_profile(handle, &raw)) || !raw)
        return std::nullopt;
    const HeifNclx nclx(raw);
    return HeifMatrix{int(nclx->matrix_coefficients), nclx->full_range_flag != 0};
}

} // namespace platform::picture
