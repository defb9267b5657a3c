#include "settings/SettingsDialog.h"

#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/System.h"

namespace settings {

namespace {

// Edge codes of the store and the radio lists: 0 raised, 1 lowered, 2 none; no item
// chosen (-1) leaves the edge as it is.
void setBevel(int code, platform::Panel* panel, void (platform::Panel::*set)(platform::BevelCut))
{
    switch (code) {
    case 0: (panel->*set)(platform::BevelCut::Raised); break;
    case 1: (panel->*set)(platform::BevelCut::Lowered); break;
    case 2: (panel->*set)(platform::BevelCut::None); break;
    default: break;
    }
}

} // namespace

TSettings::TSettings() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setupUi(this);
    // While it is open the board takes no input at all: no click, no keys, and its
    // close box does not end the game under the dialog's unsaved changes.
    setWindowModality(Qt::ApplicationModal);
    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    const platform::Handler outerClick = [this](QObject*) {
        if (!loading_)
            OuterClick();
    };
    Outer->OnClick = outerClick;
    Inner->OnClick = outerClick;
    BWidth->OnChange = outerClick;
    BWidth->OnClick = outerClick;
    BordWid->OnChange = outerClick;
    BordWid->OnClick = outerClick;
    BordSt->OnClick = outerClick;
    const platform::Handler mouseMove = [this](QObject* sender) { MouseMove(sender); };
    for (platform::Control* control : {static_cast<platform::Control*>(PageControl1),
                                       static_cast<platform::Control*>(TabSheet1),
                                       static_cast<platform::Control*>(GroupBox1),
                                       static_cast<platform::Control*>(Pan),
                                       static_cast<platform::Control*>(Panel2)})
        control->OnMouseMove = mouseMove;
    Ok->OnMouseMove = mouseMove;
    Cancel->OnMouseMove = mouseMove;
    Font1->OnClick = [this] { Font1Click(); };
    Font2->OnClick = [this] { Font2Click(); };
    Ok->OnClick = [this] { OkClick(); };
    Cancel->OnClick = [this] { CancelClick(); };
    FormCreate();
}

void TSettings::apfnt(platform::Font& dest, const platform::Font& src)
{
    // The size in points is the height in another unit: copying the height copies it,
    // without the rounding of a trip through points.
    dest.Name = src.Name;
    dest.Height = src.Height;
    dest.Color = src.Color;
    dest.Bold = src.Bold;
    dest.Italic = src.Italic;
    dest.Underline = src.Underline;
    dest.StrikeOut = src.StrikeOut;
    dest.Charset = src.Charset;
    dest.Pitch = src.Pitch;
}

void TSettings::FormCreate()
{
    WorkNumberFont = platform::Font{};
    WorkHighlightFont = platform::Font{};
}

void TSettings::FormShow()
{
    const app::TForm1& main = *app::Form1;
    PageControl1->setActivePage(TabSheet1);
    placeCentred();

    apfnt(WorkNumberFont, main.NumberFont);
    apfnt(WorkHighlightFont, main.HighlightFont);
    WorkNumberFont.Height = -16;
    WorkHighlightFont.Height = -16;
    Pan->setFontSpec(WorkNumberFont);

    // Every showing starts from the main window's settings, whatever an earlier
    // showing left in the controls: no half-filled control may refresh the sample.
    loading_ = true;
    ShowNum->setItemIndex(main.PictShowNum);
    ShowImPart->setItemIndex(main.PictShowPart);
    Inner->setItemIndex(main.sqinner);
    Outer->setItemIndex(main.sqouter);
    BWidth->setText(QString::number(main.sqbwidth));
    BordSt->setChecked(main.sqbordst);
    BordWid->setText(QString::number(main.sqbordwidth));
    loading_ = false;
    OuterClick();
    SqSlow->setChecked(main.slowly);
}

void TSettings::OuterClick()
{
    setBevel(Inner->ItemIndex(), Pan, &platform::Panel::setBevelInner);
    setBevel(Outer->ItemIndex(), Pan, &platform::Panel::setBevelOuter);
    Pan->setBevelWidth(platform::StrToInt(BWidth->Text()));
    Pan->setBorderStyle(BordSt->Checked() ? platform::BorderStyle::Single : platform::BorderStyle::None);
    BordWid->setEnabled(BordSt->Checked());
    BordWidLb->setEnabled(BordSt->Checked());
    Pan->setBorderWidth(platform::StrToInt(BordWid->Text()));
}

void TSettings::MouseMove(QObject* sender)
{
    if (sender == Pan)
        Pan->setFontSpec(WorkHighlightFont);
    else if (sender != Panel2)
        Pan->setFontSpec(WorkNumberFont);
}

void TSettings::Font1Click()
{
    chooseFont(WorkNumberFont);
    Pan->setFontSpec(WorkNumberFont);
}

// The highlight font shows on the sample only while the mouse is over it.
void TSettings::Font2Click()
{
    chooseFont(WorkHighlightFont);
}

void TSettings::chooseFont(platform::Font& working)
{
    platform::Font given = FontDialog1.Font();
    apfnt(given, working);
    FontDialog1.setFont(given);
    FontDialog1.Execute(this);
    // Taken back whatever the player did: after a cancel the dialog still holds the
    // font it was given.
    apfnt(working, FontDialog1.Font());
}

void TSettings::OkClick()
{
    app::TForm1& main = *app::Form1;
    main.InitReg();

    // The dialog never changes the height of the board's fonts.
    WorkNumberFont.Height = main.NumberFont.Height;
    WorkHighlightFont.Height = main.HighlightFont.Height;
    apfnt(main.NumberFont, WorkNumberFont);
    apfnt(main.HighlightFont, WorkHighlightFont);
    main.StoreFonts();

    main.PictShowNum = ShowNum->ItemIndex();
    main.PictShowPart = ShowImPart->ItemIndex();
    main.StoreHintModes();
    main.Check();

    // The new look reaches the board through the sample tile.
    for (int n = 1; n <= core::kTileCount; ++n) {
        platform::Panel* tile = main.TilePanels[n];
        tile->setBevelInner(Pan->bevelInner());
        tile->setBevelOuter(Pan->bevelOuter());
        tile->setBorderStyle(Pan->borderStyle());
        tile->setBorderWidth(Pan->borderWidth());
        tile->setBevelWidth(Pan->bevelWidth());
    }

    // A bad number in an edit stops here: nothing of the look is stored, and the
    // dialog stays open for the player to mend it.
    main.sqinner = Inner->ItemIndex();
    main.sqouter = Outer->ItemIndex();
    main.sqbwidth = platform::StrToInt(BWidth->Text());
    main.sqbordst = BordSt->Checked();
    main.sqbordwidth = platform::StrToInt(BordWid->Text());
    main.slowly = SqSlow->Checked();
    main.StoreTileLooks();
    hide();
}

void TSettings::CancelClick()
{
    hide();
}

void TSettings::FormHide()
{
    if (app::Form1)
        app::Form1->setEnabled(true);
}

} // namespace settings

namespace app {

void TForm1::NastrClick(platform::MenuItem*)
{
    // Hiding the clock stops it; nothing here shows it again.
    Chasi->hide();
    setEnabled(false);
    ensureLaterWindows();
    Settings->show();
    Settings->activateWindow();
}

} // namespace app
