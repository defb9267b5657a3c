/*
 * Builds the window that sets the length of the shortest solution beside the player's own count.
 * setupUi first gives the form its size, colour and font, then creates the labels through line(),
 * the panel with its two buttons, and the timer. The form's font has to be set before the labels,
 * because line() derives the bold font from it.
 */
#include "forms/ReshenieLayout.h"

#include <QCoreApplication>

namespace forms {

namespace {

// A line of fixed room, so that every language's text is measured against it.
platform::Label* line(platform::Form* form, int left, int top, int width, const QString& caption, bool bold = false)
{
    auto* label = new platform::Label(form);
    label->setAutoSize(false);
    label->setGeometry(left, top, width, 16);
    label->setColor(platform::clBtnFace);
    if (bold) {
        // A copy of the form's font is changed, so the label keeps the form's face and height and
        // the form itself does not turn bold.
        platform::Font font = form->fontSpec();
        font.Bold = true;
        label->setFontSpec(font);
    }
    label->setCaption(caption);
    return label;
}

} // namespace

void TReshenieLayout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Reshenie"));
    form->setCaption(QCoreApplication::translate("Reshenie", "Кратчайшее решение"));
    form->setClientSize(340, 129);
    form->setColor(platform::clBtnFace);
    platform::Font formFont;
    formFont.Name = QStringLiteral("MS Sans Serif");
    formFont.Height = -11;
    form->setFontSpec(formFont);

    Bevel1 = new platform::Bevel(form);
    Bevel1->setGeometry(8, 8, 324, 72);
    Label1 = line(form, 16, 16, 184, QCoreApplication::translate("Reshenie", "Ходов в кратчайшем решении:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The caption beside it ends at 16 + 184 = 200, which leaves a gap of 4. The value ends at 204
    // + 120 = 324, the same right edge as the state line below (16 + 308).
    Kratch = line(form, 204, 16, 120, QString(), true);
    Kratch->setObjectName(QStringLiteral("Kratch"));
    Label2 = line(form, 16, 36, 184, QCoreApplication::translate("Reshenie", "Ходов в вашей игре:"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Vashi = line(form, 204, 36, 120, QString(), true);
    Vashi->setObjectName(QStringLiteral("Vashi"));
    Sostoyanie = line(form, 16, 56, 308, QString());
    Sostoyanie->setObjectName(QStringLiteral("Sostoyanie"));

    Panel1 = new platform::Panel(form);
    Panel1->setGeometry(0, 88, 340, 41);
    Panel1->setBevelWidth(2);
    // The buttons are children of the panel's client, so their positions count from there. They
    // span 71 to 168 and 172 to 269, which leaves 71 free on either side of the 340 width.
    Pokaz = new platform::BitBtn(Panel1->client(), QCoreApplication::translate("Reshenie", "Показать"));
    Pokaz->setObjectName(QStringLiteral("Pokaz"));
    Pokaz->setGeometry(71, 8, 97, 25);
    BitBtn1 = new platform::BitBtn(Panel1->client(), QCoreApplication::translate("Reshenie", "Закрыть"),
                                   platform::BitBtn::Kind::Ok);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(172, 8, 97, 25);
    // Esc closes the window; Enter and Space press the button that has the focus.
    BitBtn1->setCancel(true);
    Pokaz->setAutoDefault(true);
    BitBtn1->setAutoDefault(true);
    QWidget::setTabOrder(Pokaz, BitBtn1);

    Timer1 = new platform::Timer(form, 500);
}

} // namespace forms
