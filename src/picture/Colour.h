#pragma once
// The colours a picture file says its pixels are in, and their conversion to sRGB, done once
// at decode so that every later step (scaling, cutting, the icons) works on sRGB pixels.
#include <QByteArray>
#include <QImage>

namespace platform::picture {

// CIE xy chromaticities of a white point and three primaries.
struct Chromaticities {
    double whiteX, whiteY, redX, redY, greenX, greenY, blueX, blueY;
};

class ColourSpace {
public:
    // No description: the pixels are sRGB and stay as they are.
    ColourSpace() = default;
    static ColourSpace fromIcc(QByteArray profile);
    // gamma: the exponent that turns stored values into linear light (2.2 for most), or 0 for
    // sRGB's own curve.
    static ColourSpace fromPrimaries(const Chromaticities& primaries, double gamma);

    bool isSrgb() const { return kind_ == Kind::Srgb; }

    // The image (RGB32, ARGB32 or their premultiplied kinds) in sRGB. A description that cannot
    // be read, or that is neither of RGB nor of grey pixels (a CMYK profile), leaves the image
    // unchanged.
    QImage toSrgb(QImage image) const;

    // Whether an ICC profile describes CMYK pixels in a way that can be converted.
    static bool isCmykProfile(const QByteArray& icc);
    // An RGB32 image whose words hold CMYK bytes as libjpeg gives them (C, M, Y, K in memory,
    // every value inverted when `inverted`), turned into sRGB through the profile's inks. False,
    // and the image unchanged, when the profile cannot be used.
    static bool cmykToSrgb(QImage& image, const QByteArray& icc, bool inverted);

private:
    enum class Kind { Srgb, Icc, Primaries };
    Kind kind_ = Kind::Srgb;
    QByteArray icc_;
    Chromaticities primaries_{};
    double gamma_ = 0;
};

} // namespace platform::picture
