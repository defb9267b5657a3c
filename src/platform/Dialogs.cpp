#include "platform/Dialogs.h"

#include "platform/PicturePane.h"
#include "desktop/Screen.h"
#include "desktop/WindowManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace platform {

// ---- OpenDialog ------------------------------------------------------------

namespace {

// Beside the file list of Qt's own dialog: its layout is a grid whose second row
// holds the list.
void addPicturePane(QFileDialog& dialog)
{
    auto* pane = new PicturePane(&dialog);
    dialog.resize(820, 480); // room for the list's columns beside the pane
    pane->setObjectName(QStringLiteral("picturePane"));
    pane->setMinimumSize(200, 200);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(pane, 1, grid->columnCount(), 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, pane, [pane](const QString& path) {
        pane->showFile(path);
    });
    // A file picked by typing or by the name completer changes the name box, not always
    // the current file of the list.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QObject::connect(name, &QLineEdit::textChanged, pane, [pane, &dialog](const QString& text) {
            const QFileInfo file(dialog.directory(), text);
            if (!text.isEmpty() && file.isFile())
                pane->showFile(file.absoluteFilePath());
        });
    }
}

} // namespace

std::function<bool(OpenDialog*)>& OpenDialog::executeHookForTests()
{
    static std::function<bool(OpenDialog*)> hook;
    return hook;
}

QStringList OpenDialog::nameFilters() const
{
    // Qt takes a filter's patterns from its last parentheses and, with the details
    // hidden, shows the text before them: so the description is shown as given, even
    // when it ends in a pattern list of its own.
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

void OpenDialog::configure(QFileDialog& dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile); // the file and its folder must exist
    dialog.setSizeGripEnabled(true);
    dialog.setWindowTitle(Title);
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("OpenDialog", "Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("OpenDialog", "Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("OpenDialog", "Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("OpenDialog", "Открыть"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("OpenDialog", "Отмена"));

    const QStringList filters = nameFilters();
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
    }
    if (!InitialDir.isEmpty()) {
        const QFileInfo initial(InitialDir);
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else if (initial.absoluteDir().exists()) {
            dialog.setDirectory(initial.absolutePath());
            if (initial.exists())
                dialog.selectFile(initial.fileName());
        }
    }
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (PicturePreview)
        addPicturePane(dialog);
}

bool OpenDialog::Execute(QWidget* parent)
{
    if (executeHookForTests())
        return executeHookForTests()(this);
    QFileDialog dialog(parent ? parent : QApplication::activeWindow());
    configure(dialog);
    wm::keepOutOfTaskbarAndPager(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    FilterIndex = static_cast<int>(nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

// ---- FontDialog ------------------------------------------------------------

QStringList scalableFamilies()
{
    QStringList families;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isSmoothlyScalable(family) && !QFontDatabase::isPrivateFamily(family))
            families << family;
    families.sort(Qt::CaseInsensitive);
    return families;
}

QString familyOf(const QString& listed)
{
    const qsizetype tag = listed.lastIndexOf(QStringLiteral(" ["));
    return tag > 0 && listed.endsWith(QLatin1Char(']')) ? listed.left(tag) : listed;
}

namespace {

struct NamedColour {
    const char* name;
    TColor color;
};

// The sixteen standard colours, 0x00BBGGRR.
constexpr NamedColour standardColours[] = {
    {QT_TRANSLATE_NOOP("FontDialog", "Чёрный"), 0x000000}, {QT_TRANSLATE_NOOP("FontDialog", "Бордовый"), 0x000080},
    {QT_TRANSLATE_NOOP("FontDialog", "Зелёный"), 0x008000}, {QT_TRANSLATE_NOOP("FontDialog", "Оливковый"), 0x008080},
    {QT_TRANSLATE_NOOP("FontDialog", "Тёмно-синий"), 0x800000}, {QT_TRANSLATE_NOOP("FontDialog", "Фиолетовый"), 0x800080},
    {QT_TRANSLATE_NOOP("FontDialog", "Сине-зелёный"), 0x808000}, {QT_TRANSLATE_NOOP("FontDialog", "Серый"), 0x808080},
    {QT_TRANSLATE_NOOP("FontDialog", "Серебристый"), 0xC0C0C0}, {QT_TRANSLATE_NOOP("FontDialog", "Красный"), 0x0000FF},
    {QT_TRANSLATE_NOOP("FontDialog", "Ярко-зелёный"), 0x00FF00}, {QT_TRANSLATE_NOOP("FontDialog", "Жёлтый"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("FontDialog", "Синий"), 0xFF0000}, {QT_TRANSLATE_NOOP("FontDialog", "Розовый"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("FontDialog", "Голубой"), 0xFFFF00}, {QT_TRANSLATE_NOOP("FontDialog", "Белый"), 0xFFFFFF},
};

QIcon swatch(TColor color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

TColor fromQColor(const QColor& color)
{
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8
        | static_cast<TColor>(color.blue()) << 16;
}

// The dialog window; it edits a copy and hands it back only on OK.
class FontWindow : public QDialog {
public:
    FontWindow(QWidget* parent, const Font& given) : QDialog(parent), given_(given)
    {
        setWindowTitle(QCoreApplication::translate("FontDialog", "Шрифт"));

        families_ = new QListWidget(this);
        families_->setObjectName(QStringLiteral("families"));
        families_->addItems(scalableFamilies());
        families_->setMinimumSize(200, 220);
        selectFamily(given.Name);

        bold_ = checkBox("bold", QT_TRANSLATE_NOOP("FontDialog", "Полужирный"), given.Bold);
        italic_ = checkBox("italic", QT_TRANSLATE_NOOP("FontDialog", "Курсив"), given.Italic);
        strikeOut_ = checkBox("strikeOut", QT_TRANSLATE_NOOP("FontDialog", "Зачёркнутый"), given.StrikeOut);
        underline_ = checkBox("underline", QT_TRANSLATE_NOOP("FontDialog", "Подчёркнутый"), given.Underline);

        colour_ = new QComboBox(this);
        colour_->setObjectName(QStringLiteral("colour"));
        for (const NamedColour& c : standardColours)
            colour_->addItem(swatch(c.color), QCoreApplication::translate("FontDialog", c.name), c.color);
        selectColour(given.Color);
        auto* more = new QPushButton(QCoreApplication::translate("FontDialog", "Другой…"), this);
        more->setObjectName(QStringLiteral("moreColours"));
        connect(more, &QPushButton::clicked, this, [this] { chooseColour(); });

        sample_ = new QLabel(QCoreApplication::translate("FontDialog", "АаБбYyZz"), this);
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setFixedSize(200, 50);

        auto* style = new QGroupBox(QCoreApplication::translate("FontDialog", "Начертание"), this);
        auto* styleLayout = new QVBoxLayout(style);
        styleLayout->addWidget(bold_);
        styleLayout->addWidget(italic_);
        auto* effects = new QGroupBox(QCoreApplication::translate("FontDialog", "Видоизменение"), this);
        auto* effectsLayout = new QGridLayout(effects);
        effectsLayout->addWidget(strikeOut_, 0, 0, 1, 2);
        effectsLayout->addWidget(underline_, 1, 0, 1, 2);
        effectsLayout->addWidget(new QLabel(QCoreApplication::translate("FontDialog", "Цвет:"), effects), 2, 0, 1, 2);
        effectsLayout->addWidget(colour_, 3, 0);
        effectsLayout->addWidget(more, 3, 1);
        auto* sampleBox = new QGroupBox(QCoreApplication::translate("FontDialog", "Образец"), this);
        (new QVBoxLayout(sampleBox))->addWidget(sample_);

        auto* buttons = new QDialogButtonBox(this);
        QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        buttons->addButton(QCoreApplication::translate("FontDialog", "Отмена"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("cancel"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QGridLayout(this);
        layout->addWidget(new QLabel(QCoreApplication::translate("FontDialog", "Шрифт:"), this), 0, 0);
        layout->addWidget(families_, 1, 0, 3, 1);
        layout->addWidget(style, 1, 1);
        layout->addWidget(effects, 2, 1);
        layout->addWidget(sampleBox, 3, 1);
        layout->addWidget(buttons, 4, 0, 1, 2);
        layout->setSizeConstraint(QLayout::SetFixedSize); // the player cannot resize it

        for (QCheckBox* box : {bold_, italic_, strikeOut_, underline_})
            connect(box, &QCheckBox::toggled, this, [this] { showSample(); });
        connect(colour_, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
        connect(families_, &QListWidget::currentRowChanged, this, [this] {
            familyChosen_ = true;
            showSample();
        });
        showSample();
        fitOnScreen();
    }

    Font chosen() const
    {
        Font font = given_;
        if (familyChosen_ && families_->currentItem())
            font.Name = familyOf(families_->currentItem()->text());
        font.Height = FontDialog::FixedHeight;
        font.Color = colour_->currentData().value<TColor>();
        font.Bold = bold_->isChecked();
        font.Italic = italic_->isChecked();
        font.Underline = underline_->isChecked();
        font.StrikeOut = strikeOut_->isChecked();
        return font;
    }

private:
    QCheckBox* checkBox(const char* name, const char* caption, bool checked)
    {
        auto* box = new QCheckBox(QCoreApplication::translate("FontDialog", caption), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(checked);
        return box;
    }

    // The given typeface if it is offered (by its listed name, or by its family when
    // the list tells foundries apart), else the one the desktop shows for it; the font
    // keeps its name until the player picks another.
    void selectFamily(const QString& name)
    {
        const QString shown = QFontInfo(QFont(QFont::substitute(name))).family();
        for (const QString& candidate : {name, familyOf(name), QFont::substitute(name), shown}) {
            QList<QListWidgetItem*> found = families_->findItems(candidate, Qt::MatchFixedString);
            for (int row = 0; found.isEmpty() && row < families_->count(); ++row)
                if (familyOf(families_->item(row)->text()).compare(candidate, Qt::CaseInsensitive) == 0)
                    found << families_->item(row);
            if (!found.isEmpty()) {
                families_->setCurrentItem(found.first());
                families_->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
                return;
            }
        }
    }

    // On a small screen (a high scale on a small monitor) the list of typefaces and the
    // sample give up room, so that the dialog and its buttons stay on the screen.
    void fitOnScreen()
    {
        const QMargins frame = wm::frameExtentsFor(this);
        const QSize room = Screen::Rect().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QSize excess = sizeHint() - room;
        if (excess.width() > 0)
            families_->setFixedWidth(std::max(120, families_->sizeHint().width() - excess.width()));
        if (excess.height() > 0) {
            sample_->setFixedHeight(std::max(kSmallestSample, sample_->height() - excess.height()));
            // Its box would keep the height it was first measured at.
            QWidget* sampleBox = sample_->parentWidget();
            sampleBox->setFixedHeight(sampleBox->sizeHint().height());
        }
    }
    static constexpr int kSmallestSample = 24; // a line of the 12-point sample

    void selectColour(TColor color)
    {
        int at = colour_->findData(color);
        if (at < 0) {
            colour_->addItem(swatch(color), QCoreApplication::translate("FontDialog", "Другой"), color);
            at = colour_->count() - 1;
        }
        colour_->setCurrentIndex(at);
    }

    void chooseColour()
    {
        const QColor picked = QColorDialog::getColor(toQColor(colour_->currentData().value<TColor>()), this,
                                                     QCoreApplication::translate("FontDialog", "Цвет"),
                                                     QColorDialog::DontUseNativeDialog);
        if (picked.isValid())
            selectColour(fromQColor(picked));
    }

    void showSample()
    {
        const Font font = chosen();
        sample_->setFont(font.toQFont());
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::WindowText, font.color());
        sample_->setPalette(palette);
    }

    Font given_;
    bool familyChosen_ = false;
    QListWidget* families_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* colour_;
    QLabel* sample_;
};

} // namespace

std::function<bool(FontDialog*)>& FontDialog::executeHookForTests()
{
    static std::function<bool(FontDialog*)> hook;
    return hook;
}

bool FontDialog::Execute(QWidget* parent)
{
    if (executeHookForTests())
        return executeHookForTests()(this);
    FontWindow window(parent ? parent : QApplication::activeWindow(), font_);
    wm::keepOutOfTaskbarAndPager(&window);
    if (window.exec() != QDialog::Accepted)
        return false;
    font_ = window.chosen();
    return true;
}

} // namespace platform
