#pragma once
// Layout of the settings dialog: the tile look, the two fonts and smooth movement on
// the first page, the hint modes on the second, OK and Cancel below.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Inputs.h"
#include "platform/Widgets.h"

namespace forms {

class TSettingsLayout {
public:
    platform::PageControl* PageControl1 = nullptr;
    platform::ControlWidget* TabSheet1 = nullptr;
    platform::GroupBox* GroupBox1 = nullptr;
    platform::RadioGroup* Outer = nullptr;
    platform::RadioGroup* Inner = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Edit* BWidth = nullptr;
    platform::CheckBox* BordSt = nullptr;
    platform::Label* BordWidLb = nullptr;
    platform::Edit* BordWid = nullptr;
    platform::BitBtn* Font1 = nullptr;
    platform::BitBtn* Font2 = nullptr;
    platform::Panel* Pan = nullptr;
    platform::CheckBox* SqSlow = nullptr;
    platform::ControlWidget* TabSheet2 = nullptr;
    platform::RadioGroup* ShowNum = nullptr;
    platform::RadioGroup* ShowImPart = nullptr;
    platform::Panel* Panel2 = nullptr;
    platform::BitBtn* Ok = nullptr;
    platform::BitBtn* Cancel = nullptr;
    platform::FontDialog FontDialog1;

    void setupUi(platform::Form* form);
};

} // namespace forms
