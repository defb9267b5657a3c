#include "records/Chempions.h"

#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/Screen.h"
#include "platform/System.h"

#include <QCoreApplication>

namespace records {

TChempions::TChempions() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setupUi(this);
    OnShow = [this] {
        centreOkButton();
        FillTable();
    };
    Levels->OnChange = [this] { FillTable(); };
    TimeMoves->OnChange = [this] { FillTable(); };
    BitBtn1->OnClick = [this] { close(); };
    FormCreate();
}

void TChempions::FormCreate()
{
    Grid->setCells(0, 0, QCoreApplication::translate("Chempions", "    Имя"));
    Grid->setCells(1, 0, QCoreApplication::translate("Chempions", "Результат"));
    Grid->setCells(2, 0, QCoreApplication::translate("Chempions", " Дата и время"));
    // The OK button is centred by the window's outer width, which only the window manager
    // knows: asked when the window is shown, not at every start.
}

void TChempions::centreOkButton()
{
    BitBtn1->move((Width() - BitBtn1->width()) / 2, BitBtn1->y());
}

void TChempions::FillTable()
{
    // One table control and one grid serve every page: they move to the selected ones.
    QWidget* levelPage = Levels->ActivePage();
    if (TimeMoves->parentWidget() != levelPage) {
        TimeMoves->setParent(levelPage);
        TimeMoves->setGeometry(levelPage->rect());
        TimeMoves->show();
    }
    QWidget* tablePage = TimeMoves->ActivePage();
    if (Grid->parentWidget() != tablePage) {
        Grid->setParent(tablePage);
        Grid->setGeometry(tablePage->rect());
        Grid->show();
    }
    const int level = Levels->ActivePageIndex() + 1;
    const bool byTime = tablePage == TimeP;
    // A screen reader names the grid by the table it shows; its rows are read as Qt's
    // grid gives them, numbered by place.
    Grid->setAccessibleName(QStringLiteral("%1, %2").arg(Levels->tabText(level - 1),
                                                         TimeMoves->tabText(TimeMoves->ActivePageIndex()).toLower()));
    for (int p = 1; p <= core::kRecordPlaces; ++p) {
        QString name, result, when;
        if (byTime) {
            const chempT& entry = app::Form1->TimeRecords[level - 1][p - 1];
            if (isUsed(entry)) {
                name = entry.Name;
                result = QStringLiteral("  ") + platform::TimeToStr(entry.Result);
                when = QStringLiteral(" ") + platform::DateTimeToStr(entry.DateTime);
            }
        } else {
            const chempM& entry = app::Form1->MoveRecords[level - 1][p - 1];
            if (isUsed(entry)) {
                name = entry.Name;
                result = QStringLiteral("  ") + QString::number(entry.Result);
                when = platform::DateTimeToStr(entry.DateTime);
            }
        }
        Grid->setCells(0, p, name);
        Grid->setCells(1, p, result);
        Grid->setCells(2, p, when);
    }
}

} // namespace records
