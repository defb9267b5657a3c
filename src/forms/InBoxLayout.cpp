#include "forms/InBoxLayout.h"

#include "forms/Align.h"

#include <QCoreApplication>

namespace forms {

void TInBoxLayout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("InBox"));
    form->setClientSize(331, 98);
    form->setColor(platform::clBtnFace);

    Bevel1 = new platform::Bevel(form);
    alignClient(Bevel1);
    Label1 = new platform::Label(form);
    Label1->setColor(platform::clBtnFace);
    Label1->setCaption(QCoreApplication::translate("InBox", "Введите свое имя"));
    Label1->move(8, 8);
    Edit1 = new platform::ComboBox(form);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 32, 313, 21);
    BitBtn1 = new platform::BitBtn(form, QStringLiteral("OK"), platform::BitBtn::Kind::Ok);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(0, 64, 97, 25);
    // The default button, pressed by Enter wherever the focus is. Not auto-default:
    // outside a QDialog a focused auto-default button drops its default state when it
    // loses the focus, and Enter typed after the name would press nothing.
    BitBtn1->setDefault(true);
    // The button comes first in the tab order, so it has the focus when the box opens.
    QWidget::setTabOrder(BitBtn1, Edit1);
}

} // namespace forms
