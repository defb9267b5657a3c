/*
 * Owns the lifetime of the program's windows through global pointers that its functions share.
 * Start-up makes four windows at once and leaves three until the main window has painted. The
 * ensure functions create a window only while its pointer is null, so repeated calls cost nothing,
 * and destroyWindows sets the pointers back to null.
 */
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

#include <functional>
#include <utility>

namespace app {

namespace {

// Waits for the window's first paint, then runs what was left for it as soon as that
// paint has reached the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter sees the event before the window has drawn, so the work waits on a zero
            // timer for the event loop. This object is the timer's context and the window's child,
            // so destroying the window first cancels the call.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> then_;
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

void afterFirstPaint(QWidget* window, std::function<void()> then) { new AfterFirstPaint(window, std::move(then)); }

void createLaterWindowsOnceShown()
{
    afterFirstPaint(Form1, ensureLaterWindows);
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
    // Deleting a null pointer does nothing, so windows that were never made need no test.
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
