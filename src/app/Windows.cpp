#include "app/Windows.h"

#include "app/Chasi.h"
#include "app/Form1.h"
#include "platform/FontConfiguration.h"
#include "records/Chempions.h"
#include "records/InBox.h"
#include "records/Moved.h"
#include "records/Reshenie.h"
#include "settings/SettingsDialog.h"
#include "styles/Prev.h"

#include <QEvent>
#include <QTimer>

namespace app {

namespace {

// Waits for the main window's first paint, then has the later windows made as soon as
// that paint has reached the screen.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, this, [this] {
                ensureLaterWindows();
                deleteLater();
            });
            parent()->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void createWindows()
{
    createFirstWindows();
    ensureLaterWindows();
}

void createFirstWindows()
{
    platform::awaitFontConfiguration();
    Form1 = new TForm1();
    Prev = new styles::TPrev();
    Chasi = new TChasi();
    Moved = new records::TMoved();
}

void createLaterWindowsOnceShown()
{
    new AfterFirstPaint(Form1);
}

void ensureLaterWindows()
{
    if (!Settings)
        Settings = new settings::TSettings();
    if (!Chempions)
        Chempions = new records::TChempions();
    if (!InBox)
        InBox = new records::TInBox();
}

void ensureReshenie()
{
    if (!Reshenie)
        Reshenie = new records::TReshenie();
}

void destroyWindows()
{
    delete Reshenie;
    delete Moved;
    delete InBox;
    delete Chempions;
    delete Chasi;
    delete Settings;
    delete Prev;
    delete Form1;
    Reshenie = nullptr;
    Moved = nullptr;
    InBox = nullptr;
    Chempions = nullptr;
    Chasi = nullptr;
    Settings = nullptr;
    Prev = nullptr;
    Form1 = nullptr;
}

} // namespace app
