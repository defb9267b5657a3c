// Every window and the menu, walked in each language: in every language but Russian no
// Russian is left and every text fits its control; in Russian the texts are the game's
// own, and every window keeps its size in all of them. A language whose catalogue is
// unfinished is not carried by the program and is skipped here (catalogues_complete
// names what it lacks).
#include "GameFixture.h"

#include "core/DateTime.h"
#include "platform/Inputs.h"
#include "platform/Language.h"
#include "platform/Widgets.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/Reshenie.h"
#include "settings/SettingsDialog.h"
#include "styles/Prev.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QRegularExpression>
#include <QGlyphRun>
#include <QTabBar>
#include <QTextLayout>
#include <cmath>

namespace {

// One text on screen: where it is, and how wide it is against the room it has.
struct Shown {
    QString where;
    QString text;
    int needed = 0;
    int room = 0;
    QFont font = QFont(); // it is drawn in
};

QString nameOf(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('/')
        + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
}

void walkMenu(const platform::MenuItem& item, std::vector<Shown>& out)
{
    for (int i = 0; i < item.Count(); ++i) {
        const platform::MenuItem* child = item.Items(i);
        if (!child->isSeparator())
            out.push_back({QStringLiteral("menu"), child->Caption});
        walkMenu(*child, out);
    }
}

// The results and the dates in a grid's cells: each is drawn 2 pixels in from the cell's
// left edge and must end before the line at its right. The names in the first column are
// the players' own, cut at the column's edge when longer: only their column is measured,
// which no name may widen or narrow.
void walkCells(const platform::StringGrid* grid, std::vector<Shown>& out)
{
    const QFontMetricsF metrics(grid->font());
    for (int row = 1; row <= grid->rowCount(); ++row)
        for (int col = 1; col < grid->columnCount(); ++col)
            out.push_back({nameOf(grid) + QStringLiteral(" cell %1, %2").arg(col).arg(row), grid->Cells(col, row),
                           2 + int(std::ceil(metrics.horizontalAdvance(grid->Cells(col, row)))) + 1, grid->columnWidth(col),
                           grid->font()});
}

// The texts of a window and its controls. A group box's title starts 8 pixels in on
// each side; a check box, radio item or button needs its own size hint's width.
std::vector<Shown> walk(QWidget* window)
{
    std::vector<Shown> out{{window->objectName() + QStringLiteral(" title"), window->windowTitle()}};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QFontMetrics metrics = w->fontMetrics();
        const size_t before = out.size();
        if (auto* label = dynamic_cast<platform::Label*>(w)) // drawn in its own font
            out.push_back({nameOf(w), label->caption(),
                           QFontMetrics(label->fontSpec().toQFont()).horizontalAdvance(label->caption()), label->width(),
                           label->fontSpec().toQFont()});
        else if (auto* panel = dynamic_cast<platform::Panel*>(w))
            out.push_back({nameOf(w), panel->caption()});
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            out.push_back({nameOf(w), box->title(), metrics.horizontalAdvance(box->title()) + 16, box->width()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            out.push_back({nameOf(w), button->text(), button->sizeHint().width(), button->width()});
        else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // A tab too narrow for its caption elides it; a row too wide for the pages
            // gets scroll buttons.
            const QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < tabs->count(); ++i)
                out.push_back({nameOf(w) + QStringLiteral(" tab"), tabs->tabText(i),
                               bar->fontMetrics().horizontalAdvance(tabs->tabText(i)) + 8, bar->tabRect(i).width()});
            out.push_back({nameOf(w) + QStringLiteral(" tab row"), {}, bar->tabRect(tabs->count() - 1).right() + 1,
                           tabs->width()});
        } else if (auto* grid = dynamic_cast<platform::StringGrid*>(w)) {
            for (int col = 0; col < grid->columnCount(); ++col)
                out.push_back({nameOf(w) + QStringLiteral(" heading"), grid->Cells(col, 0),
                               metrics.horizontalAdvance(grid->Cells(col, 0)) + 4, grid->columnWidth(col)});
            walkCells(grid, out);
        }
        for (size_t i = before; i < out.size(); ++i)
            if (out[i].font == QFont())
                out[i].font = w->font();
    }
    return out;
}

} // namespace

// The game's windows made in one language, every one shown so its controls have their
// sizes, and all of them walked.
class Windows : public GameFixture {
protected:
    void start(const QString& language)
    {
        ASSERT_EQ(platform::installLanguage(language), language);
        GameFixture::SetUp();
        app::ensureReshenie();
        fillTheRecords();
        walkMenu(form->PopupMenu1->Items(), shown);
        for (platform::Form* window : windows()) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            for (const Shown& s : walk(window))
                shown.push_back(s);
        }
        // The records window opens on the time table; the moves table fills the same grid.
        app::Chempions->TimeMoves->setActivePage(app::Chempions->Moves);
        app::Chempions->FillTable();
        walkCells(app::Chempions->Grid, shown);
        walkShortestSolution();
        shown.push_back({QStringLiteral("open dialog title"), form->OpenP.Title});
        shown.push_back({QStringLiteral("open dialog filter"), form->OpenP.Filter});
    }
    void SetUp() override {}
    void TearDown() override
    {
        GameFixture::TearDown();
        platform::installLanguage(platform::kRussian);
    }

    // Every place of level 1 taken with the widest texts its cells can show: a name wider
    // than its column, two digits in every field of the date and the time (the grid's
    // Arial, or Liberation Sans in its place, gives every digit one width), a game time
    // just short of a day, and a seven-digit number of moves.
    void fillTheRecords()
    {
        const double lateInTheDay = core::toOleDate({2088, 12, 28, 23, 58, 58, 0});
        const QString longName = QStringLiteral("Maximilian Alexander Wolfgang von Hohenzollern");
        for (int place = 0; place < core::kRecordPlaces; ++place) {
            form->TimeRecords[0][place] = {longName, lateInTheDay, core::secondsToDays(24 * 3600 - 1)};
            form->MoveRecords[0][place] = {longName, lateInTheDay, 9999999};
        }
    }

    std::vector<platform::Form*> windows() const
    {
        return {app::Form1, app::Prev, app::Settings, app::Chasi, app::Chempions, app::InBox, app::Reshenie};
    }

    // The shortest-solution window's texts that change with the search: as a game
    // runs (the longest state line), and the bounds, the replay's line and the button's
    // other caption with wide numbers, each in the control that shows it.
    void walkShortestSolution()
    {
        records::TReshenie* window = app::Reshenie;
        form->New->Click();
        window->FillTexts();
        for (const Shown& s : walk(window))
            shown.push_back(s);
        form->New->Click();
        auto in = [this](const platform::Label* label, const QString& text) {
            shown.push_back({nameOf(label), text, QFontMetrics(label->fontSpec().toQFont()).horizontalAdvance(text),
                             label->width()});
        };
        auto said = [](const char* text) { return QCoreApplication::translate("Reshenie", text); };
        in(window->Kratch, said("от %1 до %2").arg(88).arg(888));
        in(window->Kratch, said("не меньше %1").arg(88));
        in(window->Sostoyanie, said("Показ: ход %1 из %2.").arg(88).arg(88));
        in(window->Sostoyanie, said("Показ: начало игры."));
        in(window->Sostoyanie, said("Поиск прерван через минуту.") + u' ' + said("Ходы покажутся после игры."));
        in(window->Sostoyanie, said("Поиск прерван: игра закончена."));
        const QString show = window->Pokaz->text();
        window->Pokaz->setText(said("Остановить"));
        shown.push_back({nameOf(window->Pokaz), window->Pokaz->text(), window->Pokaz->sizeHint().width(),
                         window->Pokaz->width()});
        window->Pokaz->setText(show);
    }
    QStringList texts() const
    {
        QStringList all;
        for (const Shown& s : shown)
            all << s.text;
        return all;
    }
    // The sizes every window has in Russian, which no language may change, and the records
    // grid's columns, which no text in them changes.
    void expectTheWindowSizes() const
    {
        EXPECT_EQ(app::Form1->size(), QSize(208, 208));
        EXPECT_EQ(app::Settings->size(), QSize(398, 330));
        EXPECT_EQ(app::Chempions->size(), QSize(394, 375));
        EXPECT_EQ(app::InBox->size(), QSize(331, 98));
        EXPECT_EQ(app::Chasi->size(), QSize(172, 61));
        EXPECT_EQ(app::Reshenie->size(), QSize(340, 129));
        const platform::StringGrid* grid = app::Chempions->Grid;
        EXPECT_EQ(QList<int>({grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2)}), QList<int>({195, 63, 126}));
    }

    std::vector<Shown> shown;
};

TEST_F(Windows, InEnglishNoRussianIsLeftAndEveryTextFits)
{
    start(platform::kEnglish);
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const Shown& s : shown) {
        EXPECT_FALSE(s.text.contains(cyrillic)) << s.where.toStdString() << ": " << s.text.toStdString();
        EXPECT_LE(s.needed, s.room) << s.where.toStdString() << ": \"" << s.text.toStdString() << "\" needs "
                                    << s.needed << " pixels, has " << s.room;
    }
    for (const char* text : {"New game", "Settings", "Champions", "Quit", "Standard style", "Picture", "Desktop",
                             "Smooth tile movement", "High scores", "By moves", "Enter your name", "Moves",
                             "Shortest solution", "Moves in the shortest solution:", "Show", "Stop", "Close",
                             "Searching. Moves show after the game.",
                             // the widest records of both tables, measured above
                             " 28.12.2088 23:58:58", "  23:59:59", "28.12.2088 23:58:58", "  9999999"})
        EXPECT_TRUE(texts().contains(QString::fromUtf8(text))) << text;
    expectTheWindowSizes();
}

// The languages whose catalogues i18n/ holds, English aside (walked above with its
// wordings), as the build found them.
std::vector<QString> translatedLanguages()
{
    std::vector<QString> languages;
    for (const QString& language : QStringLiteral(SDV_LANGUAGES).split(u' ', Qt::SkipEmptyParts))
        if (language != platform::kEnglish)
            languages.push_back(language);
    return languages;
}

// Russian left in a text: any Cyrillic, or in Ukrainian the letters it does not have.
bool hasRussianIn(const QString& language, const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    static const QRegularExpression russianOnly(QStringLiteral("[ыэъёЫЭЪЁ]"));
    return text.contains(language == QLatin1String("uk") ? russianOnly : cyrillic);
}

// The characters of a text that no font has a glyph for, as it would be drawn: in its own
// font or any fontconfig falls back to.
QString missingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                missing += u'?';
    return missing;
}

class EveryLanguage : public Windows, public ::testing::WithParamInterface<QString> {};

TEST_P(EveryLanguage, NoRussianIsLeftAndEveryTextFits)
{
    const QString language = GetParam();
    if (!platform::carriedLanguages().contains(language))
        GTEST_SKIP() << "i18n/sdvigunki_" << language.toStdString()
                     << ".ts is unfinished, so the program does not carry it: see the test catalogues_complete";
    start(language);
    for (const Shown& s : shown) {
        EXPECT_FALSE(hasRussianIn(language, s.text)) << s.where.toStdString() << ": " << s.text.toStdString();
        EXPECT_EQ(missingGlyphs(s.text, s.font), QString())
            << s.where.toStdString() << ": \"" << s.text.toStdString() << "\" has characters no font draws";
        EXPECT_LE(s.needed, s.room) << s.where.toStdString() << ": \"" << s.text.toStdString() << "\" needs "
                                    << s.needed << " pixels, has " << s.room;
    }
    expectTheWindowSizes();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, EveryLanguage, ::testing::ValuesIn(translatedLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST_F(Windows, InRussianTheTextsAreTheGamesOwn)
{
    start(platform::kRussian);
    for (const char* text : {"Сдвигунки", "Новая игра", "Настройка", "Чемпионы", "Выход", "Стандартный стиль",
                             "Рисунок", "Просмотр", "Загрузить", "Рабочий стол", "Общие", "Рисунок / Рабочий стол",
                             "Граница ", "Плавное перемещение костяшек",
                             "При наведении указателя мыши и при установке на свое место", "Отмена",
                             "Таблицы рекордов", "Уровень 3", "По количеству ходов", "    Имя", " Дата и время",
                             "Введите свое имя", "Время", "Ходы", "Укажите файл, содержащий рисунок",
                             "Кратчайшее решение", "Ходов в кратчайшем решении:", "Ходов в вашей игре:", "Показать",
                             "Остановить", "Закрыть", "Поиск идёт. Ходы покажутся после игры."})
        EXPECT_TRUE(texts().contains(QString::fromUtf8(text))) << text;
    // The records' dates and results are the same texts in both languages, and fit here
    // too, as do the shortest-solution window's, whose Russian wordings are new.
    for (const Shown& s : shown) {
        if (s.where.contains(QStringLiteral(" cell ")) || s.where.startsWith(QStringLiteral("Reshenie/"))) {
            EXPECT_LE(s.needed, s.room) << s.where.toStdString() << ": \"" << s.text.toStdString() << "\" needs "
                                        << s.needed << " pixels, has " << s.room;
        }
    }
    expectTheWindowSizes();
}

TEST_F(Windows, ScreenReadersHearTheLanguage)
{
    start(platform::kEnglish);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form->Board);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Game board"));
    EXPECT_EQ(form->tileDescription(6), QStringLiteral("row 2, column 2"));
    EXPECT_TRUE(form->boardDescription().startsWith(QStringLiteral("Row 1: 1, 2, 3, 4. Row 2:")))
        << form->boardDescription().toStdString();
    EXPECT_TRUE(form->boardDescription().endsWith(QStringLiteral("Row 4: 13, 14, 15, empty. Every tile is in its place.")))
        << form->boardDescription().toStdString();
}

TEST_F(Windows, AGameStartedAndEndedNamesItsMenuItemInTheLanguage)
{
    start(platform::kEnglish);
    form->New->Click();
    EXPECT_EQ(form->New->Caption, QStringLiteral("End game"));
    form->New->Click();
    EXPECT_EQ(form->New->Caption, QStringLiteral("New game"));
}
