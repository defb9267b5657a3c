/*
 * Builds the settings dialog from the outside in: the form, the page control with its two pages,
 * the controls on each page, then a button panel below. Every parent must exist before its
 * children, whose positions count from that parent's corner. Two helpers make the centred labels
 * and the small number boxes, and string lists shared between radio groups keep their choices in
 * the same order. Initial values are set here too, and those that depend on each other, such as
 * the border switch and its width box, have to agree.
 */
#include "forms/SettingsLayout.h"

#include <QCoreApplication>

namespace forms {

namespace {

// The caption is marked for the catalogue and translated here.
platform::Label* centredLabel(QWidget* parent, const char* caption, const QRect& place)
{
    auto* label = new platform::Label(parent);
    // Automatic sizing goes off first, so that the caption set later does not change the given
    // box, within which the text is centred.
    label->setAutoSize(false);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTransparent(true);
    // Qt's lupdate cannot follow a variable, so callers must wrap the literal in QT_TRANSLATE_NOOP
    // with this same "Settings" context; otherwise the catalogue has no entry and the text appears
    // as written.
    label->setCaption(QCoreApplication::translate("Settings", caption));
    return label;
}

// Makes a box that starts with the text "1"; nothing here limits what may be typed, so a reader of
// the text must check it.
platform::Edit* numberEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = new platform::Edit(parent, QStringLiteral("1"));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    // A digit or two in a 17-pixel box: no room to spare for Qt's inner margins.
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContentsMargins(0, 0, 0, 0);
    return edit;
}

} // namespace

void TSettingsLayout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Settings"));
    form->setCaption(QCoreApplication::translate("Settings", "Настройка"));
    form->setClientSize(398, 330);
    form->setColor(platform::clBtnFace);
    platform::Font formFont;
    formFont.Name = QStringLiteral("MS Sans Serif");
    formFont.Height = -11;
    form->setFontSpec(formFont);

    PageControl1 = new platform::PageControl(form);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 398, 289);
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover); // hot-tracking tabs
    // The page returned becomes the parent of its controls, so both pages are made before anything
    // is placed on them.
    TabSheet1 = PageControl1->addPage(QStringLiteral("TabSheet1"), QCoreApplication::translate("Settings", "Общие"));
    TabSheet2 = PageControl1->addPage(QStringLiteral("TabSheet2"),
                                      QCoreApplication::translate("Settings", "Рисунок / Рабочий стол"));

    GroupBox1 = new platform::GroupBox(TabSheet1, QCoreApplication::translate("Settings", "Вид костяшек"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 377, 209);

    // One list serves both edge groups, so an index means the same in each: 0 raised, 1 sunken, 2
    // none.
    const QStringList edges{QCoreApplication::translate("Settings", "Приподнятый"),
                            QCoreApplication::translate("Settings", "Утопленный"),
                            QCoreApplication::translate("Settings", "Отсутствует")};
    Outer = new platform::RadioGroup(GroupBox1, QCoreApplication::translate("Settings", "Внешний край"));
    Outer->setObjectName(QStringLiteral("Outer"));
    Outer->setGeometry(8, 24, 113, 97);
    Outer->setItems(edges);
    Outer->setItemIndex(0);
    Inner = new platform::RadioGroup(GroupBox1, QCoreApplication::translate("Settings", "Внутренний край"));
    Inner->setObjectName(QStringLiteral("Inner"));
    Inner->setGeometry(128, 24, 113, 97);
    Inner->setItems(edges);
    Inner->setItemIndex(0);

    Label1 = centredLabel(GroupBox1, QT_TRANSLATE_NOOP("Settings", "Расстояние между краями"), {8, 128, 137, 13});
    Label1->setObjectName(QStringLiteral("Label1"));
    // The box starts 3 pixels above its label, 125 against 128, so that a box 21 high and a text
    // 13 high share a middle line; the border width below does the same with 173 and 176.
    BWidth = numberEdit(GroupBox1, "BWidth", {152, 125, 17, 21});

    BordSt = new platform::CheckBox(GroupBox1, QCoreApplication::translate("Settings", "Граница "));
    BordSt->setObjectName(QStringLiteral("BordSt"));
    BordSt->setGeometry(8, 152, 153, 17);
    BordSt->setChecked(false);
    BordWidLb = centredLabel(GroupBox1, QT_TRANSLATE_NOOP("Settings", "Ширина границы "), {8, 176, 88, 13});
    BordWidLb->setObjectName(QStringLiteral("BordWidLb"));
    // The label and its box start disabled to match the unchecked BordSt above; starting with a
    // border means changing all three.
    BordWidLb->setEnabled(false);
    BordWid = numberEdit(GroupBox1, "BordWid", {104, 173, 17, 21});
    BordWid->setEnabled(false);

    Font1 = new platform::BitBtn(GroupBox1, QCoreApplication::translate("Settings", "Шрифт номеров"));
    Font1->setObjectName(QStringLiteral("Font1"));
    Font1->setGeometry(184, 160, 185, 20);
    Font2 = new platform::BitBtn(GroupBox1, QCoreApplication::translate("Settings", "Шрифт подсвеченных номеров"));
    Font2->setObjectName(QStringLiteral("Font2"));
    Font2->setGeometry(184, 184, 185, 20);

    // The sample tile lies over the group box's top right corner.
    Pan = new platform::Panel(TabSheet1);
    Pan->setObjectName(QStringLiteral("Pan"));
    // A child of the page, not of the group box, so its place counts from the page: it spans 328
    // to 378, inside the group box's right edge at 385 and clear of the Inner group, which ends at
    // 249.
    Pan->setGeometry(328, 24, 50, 50);
    Pan->setCaption(QStringLiteral("15"));
    platform::Font tileFont;
    tileFont.Name = QStringLiteral("Arial");
    tileFont.Height = -16;
    Pan->setFontSpec(tileFont);
    // Both bevels start raised to match item 0, preselected in Outer and Inner.
    Pan->setBevelInner(platform::BevelCut::Raised);
    Pan->setBevelOuter(platform::BevelCut::Raised);
    // The group box is a sibling covering the same area, so the tile has to be above it to be
    // seen.
    Pan->raise();

    SqSlow = new platform::CheckBox(TabSheet1,
                                    QCoreApplication::translate("Settings", "Плавное перемещение костяшек"));
    SqSlow->setObjectName(QStringLiteral("SqSlow"));
    SqSlow->setGeometry(16, 224, 209, 17);
    SqSlow->setChecked(true);

    const QStringList showWhen{QCoreApplication::translate("Settings", "Всегда"),
                               QCoreApplication::translate("Settings", "При наведении указателя мыши"),
                               QCoreApplication::translate("Settings", "При установке на свое место"),
                               QCoreApplication::translate(
                                   "Settings", "При наведении указателя мыши и при установке на свое место")};
    ShowNum = new platform::RadioGroup(TabSheet2,
                                       QCoreApplication::translate("Settings", "Показывать номера костяшек"));
    ShowNum->setObjectName(QStringLiteral("ShowNum"));
    ShowNum->setGeometry(8, 8, 377, 125);
    // The sum is a new list, so showWhen keeps its four entries for the group below. Indexes 0 to
    // 3 mean the same in both groups, and only this one has a fifth choice, "never", at 4.
    ShowNum->setItems(showWhen + QStringList{QCoreApplication::translate("Settings", "Никогда")});
    ShowNum->setItemIndex(0);
    ShowImPart = new platform::RadioGroup(TabSheet2,
                                          QCoreApplication::translate("Settings", "Показывать части рисунка"));
    ShowImPart->setObjectName(QStringLiteral("ShowImPart"));
    ShowImPart->setGeometry(6, 144, 377, 105);
    ShowImPart->setItems(showWhen);
    ShowImPart->setItemIndex(0);

    Panel2 = new platform::Panel(form);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // The panel begins where the page control ends, and 289 + 41 gives the form's height of 330;
    // these three numbers change together.
    Panel2->setGeometry(0, 289, 398, 41);
    Ok = new platform::BitBtn(Panel2->client(), QStringLiteral("OK"), platform::BitBtn::Kind::Ok);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setGeometry(184, 8, 100, 25);
    Ok->setDefault(true);
    Cancel = new platform::BitBtn(Panel2->client(), QCoreApplication::translate("Settings", "Отмена"),
                                  platform::BitBtn::Kind::Cancel);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // OK ends at 284, which leaves 4 pixels between the buttons, and this one ends at 388, 10
    // short of the form's width.
    Cancel->setGeometry(288, 8, 100, 25);
    Cancel->setCancel(true);

    platform::Font dialogFont;
    dialogFont.Name = QStringLiteral("Arial");
    dialogFont.Height = -16;
    // The dialog begins with the same face and height as the sample tile, Arial at -16.
    FontDialog1.setFont(dialogFont);

    // Enter presses the focused button, as on Windows; elsewhere it presses OK. (OK
    // itself stays the default: outside a QDialog a focused auto-default button drops
    // its default state when it loses the focus.)
    for (platform::BitBtn* button : {Font1, Font2, Cancel})
        button->setAutoDefault(true);

    // Done last so that the dialog opens on the first page whatever adding the pages had selected.
    PageControl1->setActivePage(TabSheet1);
}

} // namespace forms
