#pragma once
// The settings dialog: the look of the tiles, the two fonts, smooth movement and the
// hint modes. It edits copies; OK applies them to the board and stores them.
#include "forms/SettingsLayout.h"
#include "platform/Font.h"
#include "platform/Form.h"

class QObject;

namespace settings {

class TSettings : public platform::Form, public forms::TSettingsLayout {
public:
    TSettings();

    // The dialog's working copies of the board's number and highlight fonts: the font
    // dialog edits them and the sample tile shows them.
    platform::Font WorkNumberFont;
    platform::Font WorkHighlightFont;

    void FormCreate();
    void FormShow();
    void FormHide();
    void OuterClick();
    void MouseMove(QObject* sender);
    void Font1Click();
    void Font2Click();
    void OkClick();
    void CancelClick();

    // Dest takes every attribute of Src.
    static void apfnt(platform::Font& dest, const platform::Font& src);

private:
    // Runs the font dialog on a working font.
    void chooseFont(platform::Font& working);

    // True while FormShow fills the controls: their change handlers wait for the
    // one refresh of the sample at its end.
    bool loading_ = false;
};

} // namespace settings
