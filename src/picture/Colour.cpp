#include "picture/Colour.h"

#include <lcms2.h>

#include <cstdint>
#include <memory>

namespace platform::picture {

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

struct ToneCurveDeleter {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};

Profile profileOf(const Chromaticities& c, double gamma)
{
    const cmsCIExyY white{c.whiteX, c.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries{{c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
    std::unique_ptr<cmsToneCurve, ToneCurveDeleter> curve;
    if (gamma > 0) {
        curve.reset(cmsBuildGamma(nullptr, gamma));
    } else {
        // sRGB's curve: a line near black, then a power of 2.4.
        const double parameters[] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
        curve.reset(cmsBuildParametricToneCurve(nullptr, 4, parameters));
    }
    if (!curve)
        return nullptr;
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    return Profile(cmsCreateRGBProfile(&white, &primaries, curves));
}

// A grey picture reaches us as RGB with three equal channels: the profile's curve, taken once
// for each of the 256 values, is applied to every channel.
QImage greyToSrgb(void* source, QImage image)
{
    const Profile srgb(cmsCreate_sRGBProfile());
    const Transform transform(cmsCreateTransform(source, TYPE_GRAY_8, srgb.get(), TYPE_RGB_8, INTENT_PERCEPTUAL, 0));
    if (!transform)
        return image;
    std::uint8_t grey[256];
    std::uint8_t rgb[3 * 256];
    for (int v = 0; v < 256; ++v)
        grey[v] = std::uint8_t(v);
    cmsDoTransform(transform.get(), grey, rgb, 256);
    const bool opaque = !image.hasAlphaChannel();
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(rgb[3 * qRed(p) + 1], rgb[3 * qGreen(p) + 1], rgb[3 * qBlue(p) + 1], qAlpha(p));
        }
    }
    return image;
}

} // namespace

ColourSpace ColourSpace::fromIcc(QByteArray profile)
{
    ColourSpace space;
    if (!profile.isEmpty()) {
        space.kind_ = Kind::Icc;
        space.icc_ = std::move(profile);
    }
    return space;
}

ColourSpace ColourSpace::fromPrimaries(const Chromaticities& primaries, double gamma)
{
    ColourSpace space;
    space.kind_ = Kind::Primaries;
    space.primaries_ = primaries;
    space.gamma_ = gamma;
    return space;
}

QImage ColourSpace::toSrgb(QImage image) const
{
    if (kind_ == Kind::Srgb || image.isNull())
        return image;
    const Profile source = kind_ == Kind::Icc ? Profile(cmsOpenProfileFromMem(icc_.constData(), cmsUInt32Number(icc_.size())))
                                              : profileOf(primaries_, gamma_);
    if (source && cmsGetColorSpace(source.get()) == cmsSigGrayData)
        return greyToSrgb(source.get(), std::move(image));
    if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData)
        return image;
    const Profile srgb(cmsCreate_sRGBProfile());
    // QImage's 32-bit pixels are 0xAARRGGBB words: B, G, R, A in memory on little-endian machines.
    const cmsUInt32Number format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
    const Transform transform(cmsCreateTransform(source.get(), format, srgb.get(), format, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_COPY_ALPHA));
    if (!transform)
        return image;
    // Colours are converted on straight (not premultiplied) values.
    const bool opaque = !image.hasAlphaChannel();
    image.convertTo(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        cmsDoTransform(transform.get(), row, row, cmsUInt32Number(image.width()));
    }
    return image;
}

namespace {

// From a CMYK profile's inks to sRGB's 32-bit words; null for a profile that is not one, or that
// LittleCMS cannot use. Adobe's inverted values are LittleCMS's "reversed" flavour: 0 is full ink.
Transform cmykTransform(const QByteArray& icc, bool inverted)
{
    const Profile source(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!source || cmsGetColorSpace(source.get()) != cmsSigCmykData)
        return nullptr;
    const Profile srgb(cmsCreate_sRGBProfile());
    const cmsUInt32Number input = inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8;
    const cmsUInt32Number output = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
    return Transform(cmsCreateTransform(source.get(), input, srgb.get(), output, INTENT_PERCEPTUAL, 0));
}

} // namespace

bool ColourSpace::isCmykProfile(const QByteArray& icc) { return cmykTransform(icc, false) != nullptr; }

bool ColourSpace::cmykToSrgb(QImage& image, const QByteArray& icc, bool inverted)
{
    const Transform transform = image.format() == QImage::Format_RGB32 ? cmykTransform(icc, inverted) : nullptr;
    if (!transform)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        cmsDoTransform(transform.get(), row, row, cmsUInt32Number(image.width()));
        // The transform leaves the alpha bytes as they were: the K ink.
        auto* words = reinterpret_cast<QRgb*>(row);
        for (int x = 0; x < image.width(); ++x)
            words[x] |= 0xFF000000u;
    }
    return true;
}

} // namespace platform::picture
