/*
 * Watches the fifteen tile panels of a form as a Qt event filter, noting the Tag of the panel at
 * each move event and letting the event pass on to it.
 */
#pragma once
// Records which tile panels moved, in order; `onFirstMove` runs once, at the first move.
#include "app/Form1.h"
#include "platform/Controls.h"

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class MoveLog : public QObject {
public:
    explicit MoveLog(app::TForm1* form)
    {
        for (int n = 1; n <= 15; ++n)
            form->TilePanels[n]->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            order.push_back(platform::Control::of(watched)->Tag);
            // Emptied before it is called, so moves made inside the callback cannot run it again.
            if (onFirstMove)
                std::exchange(onFirstMove, {})();
        }
        return false;
    }
    std::vector<int> order;
    std::function<void()> onFirstMove;
};
