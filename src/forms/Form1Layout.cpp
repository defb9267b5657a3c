/*
 * Builds the main window's contents in one pass: the form's look, the pictures and items of the
 * popup menu, the board panel that fills the window, two timers and the settings of the
 * picture-opening dialog. The order matters in places: the pictures are registered before the menu
 * points at their list, and the menu is complete before its items are grouped and the board is
 * given it. What is created is kept in the layout's fields; no handlers are connected here.
 */
#include "forms/Form1Layout.h"

#include "forms/Align.h"
#include "forms/MenuPictures.h"

#include <QCoreApplication>

namespace forms {

using platform::MenuItem;

void TForm1Layout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Form1"));
    form->setCaption(QCoreApplication::translate("Form1", "Сдвигунки"));
    form->setColor(platform::clBtnFace);
    // The board of 50 x 50 cells; a window manager frames a window of fixed size from the start.
    form->setClientSize(208, 208);
    platform::Font formFont;
    formFont.Name = QStringLiteral("MS Sans Serif");
    formFont.Height = -11;
    form->setFontSpec(formFont);

    // The index is captured by value: a picture drawn after the loop has ended could not use a
    // reference to its counter. The order of adding gives each picture the number that the menu
    // items below refer to.
    for (int i = 0; i < kMenuPictureCount; ++i)
        ImageList1.AddDrawnLater([i] { return menuPicture(i); });

    PopupMenu1 = new platform::PopupMenu(form);
    // The menu holds a pointer to a member of this layout, so the layout must outlive the menu's
    // use of it.
    PopupMenu1->Images = &ImageList1;
    MenuItem& items = PopupMenu1->Items();
    // Captions marked for the catalogue, translated here.
    auto add = [](MenuItem& parent, const char* caption, int picture) {
        // The parent takes ownership of the item; what is returned serves only to reach it later.
        // Separators pass through the translation too and come back unchanged unless the catalogue
        // has an entry for them.
        return parent.Add(std::make_unique<MenuItem>(QCoreApplication::translate("Form1", caption), picture));
    };
    // The last argument is the picture's number in ImageList1, not the item's place in the menu:
    // the second item here uses picture 7. Items without a picture pass -1.
    New = add(items, QT_TRANSLATE_NOOP("Form1", "Новая игра"), 0);
    Nastr = add(items, QT_TRANSLATE_NOOP("Form1", "Настройка"), 7);
    Chemp = add(items, QT_TRANSLATE_NOOP("Form1", "Чемпионы"), 8);
    Vihod = add(items, QT_TRANSLATE_NOOP("Form1", "Выход"), 1);
    N1 = add(items, MenuItem::kSeparator, -1);
    standart = add(items, QT_TRANSLATE_NOOP("Form1", "Стандартный стиль"), 2);
    standart->Checked = true;
    standart->Default = true;
    standart->RadioItem = true;
    pict = add(items, QT_TRANSLATE_NOOP("Form1", "Рисунок"), 3);
    // Added to `pict`, not to the root, so this item, Load and N2 form its submenu.
    Previev = add(*pict, QT_TRANSLATE_NOOP("Form1", "Просмотр"), 6);
    Previev->Visible = false;
    Load = add(*pict, QT_TRANSLATE_NOOP("Form1", "Загрузить"), 5);
    N2 = add(*pict, MenuItem::kSeparator, -1);
    Desct = add(items, QT_TRANSLATE_NOOP("Form1", "Рабочий стол"), 4);
    // Added below the game's own commands, which keep their places.
    N3 = add(items, MenuItem::kSeparator, -1);
    Kratch = add(items, QT_TRANSLATE_NOOP("Form1", "Кратчайшее решение"), -1);
    // Runs after the last item is added to the root, so that N3 and Kratch are grouped as well. An
    // item added to the root below this loop would be left out. The entries of the submenu under
    // `pict` are not given a group here.
    for (int i = 0; i < items.Count(); ++i)
        items.Items(i)->GroupIndex = 1;
    // The usual keys of these commands, shown beside them.
    New->ShortCut = QKeySequence(Qt::Key_F2);
    Load->ShortCut = QKeySequence(Qt::CTRL | Qt::Key_O);
    Previev->ShortCut = QKeySequence(Qt::Key_F3);
    Previev->SecondaryShortCuts = {QKeySequence(Qt::CTRL | Qt::Key_P)};
    Vihod->ShortCut = QKeySequence(Qt::CTRL | Qt::Key_Q);

    Board = new platform::Panel(form);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setSunkenEdge(true);
    Board->setBevelOuter(platform::BevelCut::Raised);
    Board->setBevelInner(platform::BevelCut::Lowered);
    Board->setBevelWidth(1);
    platform::Font boardFont;
    boardFont.Name = QStringLiteral("Arial");
    boardFont.Height = -16;
    boardFont.Charset = platform::RUSSIAN_CHARSET;
    boardFont.Color = platform::clWindowText;
    Board->setFontSpec(boardFont);
    Board->Popup = PopupMenu1;
    // The board takes the whole 208 x 208 client area: four cells of 50 pixels make 200, which
    // leaves 8 pixels in each direction.
    alignClient(Board);
    // While the window is not active, Qt remembers this choice and gives the board the keyboard
    // once the window becomes active.
    Board->setFocus();

    StMov = new platform::Timer(form, 100);
    EndMov = new platform::Timer(form, 10);

    OpenP.Title = QCoreApplication::translate("Form1", "Укажите файл, содержащий рисунок");
    // The five first kinds as they always were, then one entry per newer family. Captions
    // through the catalogue; the patterns after each "|" are no text.
    const auto entry = [](const char* caption, const char* patterns) {
        // Makes one "caption|patterns" pair, such as "Точечные рисунки(*.bmp)|*.bmp". The
        // caption's own list in brackets is only text for the player, so a new extension has to be
        // added to both arguments.
        return QCoreApplication::translate("Form1", caption) + QLatin1Char('|') + QLatin1String(patterns);
    };
    // A new family needs its own entry and also a place in the first one, which lists the patterns
    // of all the others together.
    const QStringList entries = {
        entry(QT_TRANSLATE_NOOP("Form1", "Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;"
                                         "*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz)"),
              "*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате JPEG (*.jpg;*.jpeg)"), "*.jpg;*.jpeg"),
        entry(QT_TRANSLATE_NOOP("Form1", "Точечные рисунки(*.bmp)"), "*.bmp"),
        QStringLiteral("Enhanced Metafiles (*.emf)|*.emf"),
        QStringLiteral("Metafiles (*.wmf)|*.wmf"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате PNG (*.png)"), "*.png"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате GIF (*.gif)"), "*.gif"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате WebP (*.webp)"), "*.webp"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате TIFF (*.tif;*.tiff)"), "*.tif;*.tiff"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате HEIF (*.heic;*.heif;*.avif)"), "*.heic;*.heif;*.avif"),
        entry(QT_TRANSLATE_NOOP("Form1", "Файлы в формате JPEG XL (*.jxl)"), "*.jxl"),
        entry(QT_TRANSLATE_NOOP("Form1", "Рисунки SVG (*.svg;*.svgz)"), "*.svg;*.svgz"),
    };
    // Joined with the same sign that parts caption from patterns, the 12 entries become 24 fields,
    // captions and patterns by turns. A "|" inside a translated caption would shift every field
    // after it.
    OpenP.Filter = entries.join(QLatin1Char('|'));
    OpenP.PicturePreview = true;
}

} // namespace forms
