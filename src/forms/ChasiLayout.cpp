#include "forms/ChasiLayout.h"

#include "forms/Align.h"

#include <QCoreApplication>

namespace forms {

using namespace platform;

namespace {

Label* styled(Label* l, const char* caption, const Font& font)
{
    l->setFontSpec(font);
    l->setColor(clBlack);
    l->setCaption(QCoreApplication::translate("Chasi", caption));
    return l;
}

// Sized to its text when the clock first shows, so its typeface need not load before.
Label* label(Form* form, int left, int top, const char* caption, const Font& font)
{
    auto* l = new Label(form, Label::Measured::WhenShown);
    l->move(left, top);
    return styled(l, caption, font);
}

// A box of fixed size: made so before its font and text are given, which spares
// measuring them (and loading the digits' typeface at start-up, before the clock shows).
Label* readout(Form* form, int left, int top, int width, const char* caption, const Font& font)
{
    auto* l = new Label(form, Label::Measured::WhenShown);
    l->setAutoSize(false);
    l->setGeometry(left, top, width, 27);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return styled(l, caption, font);
}

} // namespace

void TChasiLayout::setupUi(Form* form)
{
    form->setObjectName(QStringLiteral("Chasi"));
    form->setClientSize(172, 61);
    form->setColor(clBlack);

    Font caption;
    caption.Name = QStringLiteral("Arial");
    caption.Height = -13;
    caption.Italic = true;
    caption.Color = clLime;
    Font digits;
    digits.Name = QStringLiteral("MS Serif");
    digits.Height = -24;
    digits.Color = clLime;

    Label1 = label(form, 8, 8, QT_TRANSLATE_NOOP("Chasi", "Время"), caption);
    Label1->setTransparent(true);
    Label2 = label(form, 112, 8, QT_TRANSLATE_NOOP("Chasi", "Ходы"), caption);
    Label2->setTransparent(true);
    TimPan = readout(form, 8, 24, 86, "00:00:00", digits);
    Hod = readout(form, 112, 23, 50, "000", digits);

    Bevel1 = new Bevel(form);
    Bevel1->setGeometry(8, 24, 89, 25);
    Bevel2 = new Bevel(form);
    Bevel2->setGeometry(112, 24, 50, 25);
    Bevel3 = new Bevel(form);
    alignClient(Bevel3);

    Timer1 = new Timer(form, 1000);
}

} // namespace forms
