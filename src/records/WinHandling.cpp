// The end of a won game: beep, victory flight, and the records of the game's level.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/System.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/ShortestSearch.h"

#include <QCoreApplication>

namespace app {

void TForm1::HandleWin()
{
    if (!GameRunning || !Solved)
        return;
    platform::MessageBeep(platform::MB_ICONWARNING);
    LaunchVictoryFlight();
    GameRunning = false;
    New->Caption = QCoreApplication::translate("Form1", "Новая игра");
    // The count goes on in the clock also while it is hidden.
    Shortest->gameWon(Chasi->moves());
    if (!Chasi->isVisible())
        return;
    Chasi->Timer1->setEnabled(false);

    ensureLaterWindows();
    bool nameAsked = false;
    auto showTable = [this](QWidget* tablePage) {
        Chempions->show();
        Chempions->raise();
        Chempions->Levels->setActivePageIndex(Level - 1);
        Chempions->TimeMoves->setActivePage(tablePage);
        Chempions->FillTable();
    };

    const double time = platform::StrToTime(Chasi->TimPan->caption());
    if (const int place = core::FindRecordPlace(TimeRecords[Level - 1], time)) {
        Inputname();
        nameAsked = true;
        core::InsertRecord(TimeRecords[Level - 1], place,
                           records::chempT{PlayerName, platform::Clock::nowAsDateTime(), time});
        storeWonRecords();
        showTable(Chempions->TimeP);
    }
    const int moves = Chasi->moves();
    if (const int place = core::FindRecordPlace(MoveRecords[Level - 1], moves)) {
        if (!nameAsked)
            Inputname();
        core::InsertRecord(MoveRecords[Level - 1], place,
                           records::chempM{PlayerName, platform::Clock::nowAsDateTime(), moves});
        storeWonRecords();
        showTable(Chempions->Moves);
    }
    Chasi->hide();
}

void TForm1::storeWonRecords()
{
    // Stored at once, as the exit stores them, so a game that dies before its exit
    // keeps the result; a failure here is shown and the exit tries again.
    platform::guarded([this] {
        InitReg();
        StoreRecords();
    });
}

void TForm1::Inputname()
{
    ensureLaterWindows();
    InBox->Edit1->setText(PlayerName);
    if (InBox->ShowModal() == platform::mrOk)
        PlayerName = InBox->Edit1->Text();
}

void TForm1::ChempClick(platform::MenuItem*)
{
    ensureLaterWindows();
    Chempions->show();
    Chempions->raise();
    Chempions->activateWindow();
}

} // namespace app
