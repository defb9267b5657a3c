#pragma once
// The common dialogs the game opens: choosing a picture file and choosing the font
// of the tile numbers. Both are objects that hold their settings between runs, as
// the class library's dialog components do; Execute() runs the modal dialog.
// In tests a hook runs instead of the dialog, so nothing waits on a real modal box.
#include "platform/Font.h"

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace platform {

class OpenDialog {
public:
    QString Title;
    // "Description|*.a;*.b|Description2|*.c": pairs of a shown name and its patterns.
    QString Filter;
    int FilterIndex = 1; // 1-based, the filter chosen at the start and at the end
    // A folder, or a file: then the dialog opens in its folder with the file chosen.
    QString InitialDir;
    // Set before Execute, the name offered first; afterwards the chosen file, or
    // unchanged when the player cancels.
    QString FileName;
    // A pane beside the file list shows the picture of the file under the cursor.
    bool PicturePreview = false;

    // True when the player chose a file, which exists.
    bool Execute(QWidget* parent = nullptr);

    // Filter as Qt name filters, in order, each showing its given description.
    QStringList nameFilters() const;
    // Puts Title, Filter, InitialDir and FileName into a dialog.
    void configure(QFileDialog& dialog) const;

    // Tests: runs instead of the dialog; its result is Execute's.
    static std::function<bool(OpenDialog*)>& executeHookForTests();
};

// A small font dialog: a scalable typeface, colour, underline, strike-out, bold and
// italic. The size is not offered: a confirmed font is 12 points at 96 dpi (height
// -16), whatever height it came with.
class FontDialog {
public:
    static constexpr int FixedHeight = -16;

    platform::Font Font() const { return font_; }
    void setFont(const platform::Font& font) { font_ = font; }

    // True on OK; Cancel leaves the font exactly as it was given.
    bool Execute(QWidget* parent = nullptr);

    // Tests: runs instead of the dialog; its result is Execute's.
    static std::function<bool(FontDialog*)>& executeHookForTests();

private:
    platform::Font font_;
};

// The typefaces the font dialog offers: the smoothly scalable ones, sorted.
QStringList scalableFamilies();

// A typeface that several foundries make is listed as "Family [foundry]"; a chosen font
// keeps the family alone, the name every other program knows it by.
QString familyOf(const QString& listed);

} // namespace platform
