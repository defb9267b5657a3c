/*
 * Fits a child to its parent's rectangle at once and again whenever the parent is resized, through
 * an event filter that the child owns and that is destroyed with it.
 */
#include "forms/Align.h"

#include <QEvent>

namespace forms {
namespace {

class FillParent : public QObject {
public:
    FillParent(QWidget* child) : QObject(child), child_(child) { child->parentWidget()->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            child_->setGeometry(child_->parentWidget()->rect());
        // False lets the parent still handle its own event.
        return false;
    }

private:
    QWidget* child_;
};

} // namespace

void alignClient(QWidget* child)
{
    child->setGeometry(child->parentWidget()->rect());
    new FillParent(child);
}

} // namespace forms
