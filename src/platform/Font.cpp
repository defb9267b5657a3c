#include "platform/Font.h"

#include "core/Colour.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace platform {

QColor toQColor(TColor color)
{
    const core::ColourMeaning meaning = core::colourMeaning(color);
    if (!meaning.system)
        return QColor(meaning.bgr & 0xFF, (meaning.bgr >> 8) & 0xFF, (meaning.bgr >> 16) & 0xFF);
    // A system colour is the palette's colour of the same role; the window text where
    // the palette has none.
    const QPalette palette = QGuiApplication::palette();
    switch (meaning.systemIndex) {
    case 0: return palette.color(QPalette::Button);                         // scroll bar
    case 2: return palette.color(QPalette::Highlight);                      // active caption
    case 3: return palette.color(QPalette::Inactive, QPalette::Highlight);  // inactive caption
    case 4: return palette.color(QPalette::Window);                         // menu
    case 5: return palette.color(QPalette::Base);                           // window
    case 6: return QColor(Qt::black);                                       // window frame
    case 7: return palette.color(QPalette::WindowText);                     // menu text
    case 8: return palette.color(QPalette::WindowText);                     // window text
    case 9: return palette.color(QPalette::HighlightedText);                // caption text
    case 10:                                                                // active border
    case 11: return palette.color(QPalette::Button);                        // inactive border
    case 12: return palette.color(QPalette::Mid);                           // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);                        // button face
    case 16: return palette.color(QPalette::Dark);                          // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);      // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 19: return palette.color(QPalette::Disabled, QPalette::WindowText); // inactive caption text
    case 20: return palette.color(QPalette::Light);                         // button highlight
    case 21: return palette.color(QPalette::Shadow);                        // 3D dark shadow
    case 22: return palette.color(QPalette::Midlight);                      // 3D light
    case 23: return palette.color(QPalette::ToolTipText);                   // info text
    case 24: return palette.color(QPalette::ToolTipBase);                   // info background
    case 26: return palette.color(QPalette::Link);                          // hot light
    case 29: return palette.color(QPalette::Highlight);                     // menu highlight
    case 30: return palette.color(QPalette::Window);                        // menu bar
    default: return palette.color(QPalette::WindowText);
    }
}

QFont Font::toQFont() const
{
    QFont font(Name);
    font.setStyleStrategy(QFont::PreferAntialias);
    if (Height < 0) {
        font.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height includes the internal leading: scale it down to an em height.
        QFont probe(Name);
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(Height * 100.0 / cell))));
    } else {
        font.setPixelSize(16);
    }
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // Arial's metrics at 8 points are close to MS Sans Serif's: the dialogs' captions
    // fit the boxes they were laid out for, which DejaVu Sans overflows.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // MS Serif is narrow: the clock's "00:00:00" must fit its 86-pixel readout.
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    // Chinese falls back to the one font its texts were fitted to the windows in, a small
    // one that scripts/setup.sh installs and Debian 12 and 13 both ship; without it, to
    // whichever font fontconfig finds.
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "MS Serif"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("WenQuanYi Micro Hei"));
}

} // namespace platform
