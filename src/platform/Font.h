#pragma once
// Fonts and colours in the Windows convention the game's settings are stored in.
// A negative height is the character height in pixels (without internal leading),
// a positive one the cell height. Colours are 0x00BBGGRR, or 0x80000000 plus a
// system colour index.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindowFrame = 0x80000006;

QColor toQColor(TColor color);

constexpr int DEFAULT_CHARSET = 1;
constexpr int RUSSIAN_CHARSET = 204;

struct Font {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Charset = DEFAULT_CHARSET;
    int Pitch = 0;

    bool operator==(const Font&) const = default;

    QFont toQFont() const;
    QColor color() const { return toQColor(Color); }
};

// Maps the Windows typefaces the game names onto the fonts a Debian desktop has.
void installFontSubstitutions();

} // namespace platform
