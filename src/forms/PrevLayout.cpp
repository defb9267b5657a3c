/*
 * Fills a 641 x 343 form with one image control and adds a timer; the image repeats the form's
 * client size, so both must change together.
 */
#include "forms/PrevLayout.h"

#include <QCoreApplication>

namespace forms {

void TPrevLayout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Prev"));
    form->setCaption(QCoreApplication::translate("Prev", "Просмотр"));
    form->setColor(platform::clBtnFace);
    form->setClientSize(641, 343);
    form->centreWhenFirstShown();

    PrevIm = new platform::Image(form);
    PrevIm->setObjectName(QStringLiteral("PrevIm"));
    PrevIm->setGeometry(0, 0, 641, 343);

    Timer1 = new platform::Timer(form, 3000);
}

} // namespace forms
