#include "forms/Form1Layout.h"

#include "forms/Align.h"
#include "forms/MenuPictures.h"

namespace forms {

using platform::MenuItem;

void TForm1Layout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Form1"));
    form->setCaption(QStringLiteral("Сдвигунки"));
    form->setColor(platform::clBtnFace);
    // The board of 50 x 50 cells; a window manager frames a window of fixed size from the start.
    form->setClientSize(208, 208);
    platform::Font formFont;
    formFont.Name = QStringLiteral("MS Sans Serif");
    formFont.Height = -11;
    form->setFontSpec(formFont);

    for (int i = 0; i < kMenuPictureCount; ++i)
        ImageList1.AddDrawnLater([i] { return menuPicture(i); });

    PopupMenu1 = new platform::PopupMenu(form);
    PopupMenu1->Images = &ImageList1;
    MenuItem& items = PopupMenu1->Items();
    auto add = [](MenuItem& parent, const char* caption, int picture) {
        return parent.Add(std::make_unique<MenuItem>(QString::fromUtf8(caption), picture));
    };
    New = add(items, "Новая игра", 0);
    Nastr = add(items, "Настройка", 7);
    Chemp = add(items, "Чемпионы", 8);
    Vihod = add(items, "Выход", 1);
    N1 = add(items, MenuItem::kSeparator, -1);
    standart = add(items, "Стандартный стиль", 2);
    standart->Checked = true;
    standart->Default = true;
    standart->RadioItem = true;
    pict = add(items, "Рисунок", 3);
    Previev = add(*pict, "Просмотр", 6);
    Previev->Visible = false;
    Load = add(*pict, "Загрузить", 5);
    N2 = add(*pict, MenuItem::kSeparator, -1);
    Desct = add(items, "Рабочий стол", 4);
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
    alignClient(Board);
    Board->setFocus();

    StMov = new platform::Timer(form, 100);
    EndMov = new platform::Timer(form, 10);

    OpenP.Title = QStringLiteral("Укажите файл, содержащий рисунок");
    // The five first kinds as they always were, then one entry per newer family.
    OpenP.Filter = QStringLiteral(
        "Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;"
        "*.jxl;*.svg;*.svgz)"
        "|*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;*.heif;*.avif;*.jxl;*.svg;*.svgz|"
        "Файлы в формате JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
        "Точечные рисунки(*.bmp)|*.bmp|"
        "Enhanced Metafiles (*.emf)|*.emf|"
        "Metafiles (*.wmf)|*.wmf|"
        "Файлы в формате PNG (*.png)|*.png|"
        "Файлы в формате GIF (*.gif)|*.gif|"
        "Файлы в формате WebP (*.webp)|*.webp|"
        "Файлы в формате TIFF (*.tif;*.tiff)|*.tif;*.tiff|"
        "Файлы в формате HEIF (*.heic;*.heif;*.avif)|*.heic;*.heif;*.avif|"
        "Файлы в формате JPEG XL (*.jxl)|*.jxl|"
        "Рисунки SVG (*.svg;*.svgz)|*.svg;*.svgz");
    OpenP.PicturePreview = true;
}

} // namespace forms
