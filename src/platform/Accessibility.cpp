#include "platform/Accessibility.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace platform {

namespace {

QHash<const QObject*, AccessibleTexts>& givenTexts()
{
    static QHash<const QObject*, AccessibleTexts> texts;
    return texts;
}

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        const auto given = givenTexts().constFind(object());
        if (given != givenTexts().cend()) {
            if (t == QAccessible::Name && given->name)
                return given->name();
            if (t == QAccessible::Description && given->description)
                return given->description();
        }
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* panel = dynamic_cast<const Panel*>(widget()))
                return panel->caption();
            if (const auto* label = dynamic_cast<const Label*>(widget()))
                return label->caption();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    // Our controls are plain widgets to Qt; Qt's own controls keep Qt's interfaces.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String("QWidget"))
        return nullptr;
    // A window of ours is a window to a screen reader, which tells the player its name
    // when it comes to the front.
    if (dynamic_cast<Form*>(widget))
        return new ControlAccessible(widget, QAccessible::Window);
    if (dynamic_cast<Panel*>(widget))
        return new ControlAccessible(widget, QAccessible::Pane);
    if (dynamic_cast<Label*>(widget))
        return new ControlAccessible(widget, QAccessible::StaticText);
    if (givenTexts().contains(widget))
        return new ControlAccessible(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void useAccessibleControls()
{
    // Only a function in a list: the interfaces are made when a screen reader asks.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

void setAccessibleTexts(QWidget* widget, AccessibleTexts texts)
{
    useAccessibleControls();
    if (!givenTexts().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { givenTexts().remove(widget); });
    givenTexts().insert(widget, std::move(texts));
}

void accessibleTextsChanged(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace platform
