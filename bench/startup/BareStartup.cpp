// The baseline of the start-up benchmark: a Qt Widgets program and nothing else, which
// shows one 208 x 208 widget, the board's size, and ends at its first paint. It links Qt
// alone, so that loading the game's own code is not counted in the baseline.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget widget;
    widget.setFixedSize(208, 208);
    startup_bench::FirstPaint watch(&widget, [] { ::_exit(0); });
    widget.show();
    return application.exec();
}
