#include "forms/ChempionsLayout.h"

#include "forms/Align.h"

#include <QCoreApplication>

namespace forms {

void TChempionsLayout::setupUi(platform::Form* form)
{
    form->setObjectName(QStringLiteral("Chempions"));
    form->setCaption(QCoreApplication::translate("Chempions", "Таблицы рекордов"));
    form->setClientSize(394, 375);
    form->centreWhenFirstShown();
    form->setColor(platform::clBtnFace);

    Levels = new platform::PageControl(form);
    Levels->setObjectName(QStringLiteral("Levels"));
    Levels->setGeometry(0, 0, 394, 334);
    Lev1 = Levels->addPage(QStringLiteral("Lev1"), QCoreApplication::translate("Chempions", "Уровень 1"));
    Lev2 = Levels->addPage(QStringLiteral("Lev2"), QCoreApplication::translate("Chempions", "Уровень 2"));
    Lev3 = Levels->addPage(QStringLiteral("Lev3"), QCoreApplication::translate("Chempions", "Уровень 3"));
    Levels->setActivePage(Lev1);

    TimeMoves = new platform::PageControl(Lev1);
    TimeMoves->setObjectName(QStringLiteral("TimeMoves"));
    alignClient(TimeMoves);
    TimeP = TimeMoves->addPage(QStringLiteral("TimeP"), QCoreApplication::translate("Chempions", "По времени"));
    Moves = TimeMoves->addPage(QStringLiteral("Moves"),
                               QCoreApplication::translate("Chempions", "По количеству ходов"));
    TimeMoves->setActivePage(TimeP);

    Grid = new platform::StringGrid(TimeP, 3, 16);
    Grid->setObjectName(QStringLiteral("Grid"));
    alignClient(Grid);
    // Columns of 195, 63 and 113 pixels fill a grid on the inner page of two Windows page
    // controls. Qt's page frames are thinner: here the grid is 13 pixels wider than they are.
    // The date column takes them and reaches the grid's edge: at 113 pixels it cut off the
    // seconds of " dd.MM.yyyy hh:mm:ss", 113.4 pixels of Arial at 12 pixels after the cell's
    // 2-pixel indent. No window changes its size.
    Grid->setColWidth(0, 195);
    Grid->setColWidth(1, 63);
    Grid->setColWidth(2, 126);
    Grid->setDefaultRowHeight(16);
    platform::Font gridFont;
    gridFont.Name = QStringLiteral("Arial");
    gridFont.Height = -12;
    gridFont.Charset = platform::RUSSIAN_CHARSET;
    Grid->setFontSpec(gridFont);
    QPalette palette = Grid->palette();
    palette.setColor(QPalette::Base, platform::toQColor(platform::clBtnFace));
    Grid->setPalette(palette);

    Panel1 = new platform::Panel(form);
    Panel1->setGeometry(0, 334, 394, 41);
    Panel1->setBevelWidth(2);
    BitBtn1 = new platform::BitBtn(Panel1->client(), QStringLiteral("OK"), platform::BitBtn::Kind::Ok);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(0, 8, 89, 25);
}

} // namespace forms
