#include "platform/Font.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace platform {

QColor toQColor(TColor color)
{
    if ((color & 0xFF000000u) == 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFFu) {
        case 5: return palette.color(QPalette::Base);             // window
        case 6: return QColor(Qt::black);                          // window frame
        case 8: return palette.color(QPalette::WindowText);       // window text
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);          // button face
        case 16: return palette.color(QPalette::Dark);            // button shadow
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);           // button highlight
        case 21: return palette.color(QPalette::Shadow);          // 3D dark shadow
        case 22: return palette.color(QPalette::Midlight);        // 3D light
        default: return palette.color(QPalette::WindowText);
        }
    }
    // Plain colours, and the low 24 bits of palette references and other values.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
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
}

} // namespace platform
