#pragma once
// The game's windows with the records around them: games won on demand, the name
// dialog answered by a script instead of its modal loop, the current time fixed,
// and helpers to fill the tables and read the records window.
#include "GameFixture.h"

#include "core/DateTime.h"
#include "records/Chempions.h"
#include "records/InBox.h"

#include <QTabBar>
#include <vector>

class RecordsFixture : public GameFixture {
protected:
    // What the player saw when the name dialog opened.
    struct DialogSeen {
        QString editText;
        QStringList names;
        QPoint at;
        QWidget* focus = nullptr;
        bool clockRunning = false;
        bool recordsShown = false;
    };

    void SetUp() override
    {
        GameFixture::SetUp();
        chempions = app::Chempions;
        inBox = app::InBox;
        setNow(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)));
        platform::Clock::setNowForTests([this] { return now_; });
        platform::Form::modalHookForTests() = [this](platform::Form* dialog) {
            ASSERT_EQ(dialog, inBox);
            ASSERT_TRUE(inBox->isVisible());
            DialogSeen seen;
            seen.editText = inBox->Edit1->Text();
            for (int i = 0; i < inBox->Edit1->count(); ++i)
                seen.names << inBox->Edit1->itemText(i);
            seen.at = inBox->outerPos();
            seen.focus = inBox->focusWidget();
            seen.clockRunning = chasi->Timer1->Enabled();
            seen.recordsShown = chempions->isVisible();
            dialogs.push_back(seen);
            if (answer)
                answer();
        };
    }

    void setNow(const QDateTime& now) { now_ = now; }
    static double ole(const QDateTime& t)
    {
        return core::toOleDate({t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                t.time().minute(), t.time().second(), 0});
    }
    static double ole(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return ole(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
    }
    static double seconds(long long s) { return core::secondsToDays(s); }

    // The dialog's answer: types `name` and presses OK.
    void answerWith(const QString& name)
    {
        answer = [this, name] {
            inBox->Edit1->setText(name);
            inBox->BitBtn1->click();
        };
    }

    // A game of `level` is running with the clock shown and one move left to solve
    // the board; after that move the clock reads `time` and `moves`.
    void prepareWin(int level, const QString& time, int moves)
    {
        landFlight(); // the tiles of an earlier win come home first
        clickTile(15); // tile 15 slides right: the board is out of order
        app::GameRunning = true;
        form->Level = level;
        chasi->show();
        chasi->TimPan->setCaption(time);
        chasi->Hod->setCaption(QString::number(moves - 1));
    }
    // Plays the solving move.
    void solve() { clickTile(15); }
    void win(int level, const QString& time, int moves)
    {
        prepareWin(level, time, moves);
        solve();
    }

    // Row `row` of the records grid: name, result, date and time.
    QStringList row(int row) const
    {
        return {chempions->Grid->Cells(0, row), chempions->Grid->Cells(1, row), chempions->Grid->Cells(2, row)};
    }

    // The player clicks the tab `index` of a page control of the records window.
    void userSelects(platform::PageControl* pages, int index)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(pages->currentIndex(), index);
    }

    records::TChempions* chempions = nullptr;
    records::TInBox* inBox = nullptr;
    std::vector<DialogSeen> dialogs;
    std::function<void()> answer;

private:
    QDateTime now_;
};
