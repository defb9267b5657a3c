// One start of the game, as main() starts it, until its board is painted and, with recent
// pictures, until every icon is made: the program startup_bench times. Linked as the game
// is, so that a start loads the libraries the game loads and no others.
#include "app/Form1.h"
#include "app/StartUp.h"
#include "app/Windows.h"
#include "platform/registry/Registry.h"
#include "styles/PictureIcons.h"
#include "FirstPaint.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

namespace {

using startup_bench::FirstPaint;
using startup_bench::nowNs;

int runGame(int argc, char** argv)
{
    app::beforeApplication();
    QApplication application(argc, argv);
    app::startUp(QStringLiteral(SDV_APP_ID));
    FirstPaint watch(app::Form1, [] {
        if (app::Form1->IconWorks)
            app::Form1->IconWorks->finishAll();
        std::printf("icons %lld\n", nowNs());
        std::fflush(stdout);
        // No exit saving, so every start finds the same store and no icon file; the store
        // is closed as an exit closes it, or the next start would first recover its log.
        app::Form1->Registry.reset();
        ::_exit(0);
    });
    app::Form1->show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv) { return runGame(argc, argv); }
