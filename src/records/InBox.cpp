/*
 * Refills the name list from the record tables each time the dialog is shown, and gives mrOk only
 * when the box holds a name.
 */
#include "records/InBox.h"

#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/Screen.h"

namespace records {

TInBox::TInBox() : platform::Form(platform::FormBorder::None, true)
{
    setupUi(this);
    OnShow = [this] { FormShow(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    FormCreate();
}

void TInBox::FormCreate()
{
    BitBtn1->move((ClientWidth() - BitBtn1->width()) / 2, BitBtn1->y());
}

void TInBox::FormShow()
{
    // The list only grows: a name once offered stays offered for the rest of the run.
    const app::TForm1& main = *app::Form1;
    // Both tables of every level are read together; a place with no name is skipped, and a name
    // that stands in several places is added once.
    for (int level = 0; level < kLevels; ++level)
        for (int place = 0; place < core::kRecordPlaces; ++place)
            for (const QString& name : {main.TimeRecords[level][place].Name, main.MoveRecords[level][place].Name})
                if (!name.isEmpty() && !Edit1->containsExactly(name))
                    Edit1->addSorted(name);
    placeCentred();
    BitBtn1->setFocus();
}

void TInBox::BitBtn1Click()
{
    // With an empty box no result is set, so the click does nothing.
    if (!Edit1->Text().isEmpty())
        setModalResult(platform::mrOk);
}

} // namespace records
