/*
 * Gives a marked widget the role Grouping: markAsPanel sets a property and, on its first call,
 * installs the factory that looks for it when Qt asks for an accessible interface.
 */
#include "ui/accessible_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const PanelProperty = "klepotnikPanel";

QAccessibleInterface* panelFor(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(PanelProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

void markAsPanel(QWidget& widget) {
    static const bool factoryInstalled = (QAccessible::installFactory(panelFor), true);
    Q_UNUSED(factoryInstalled);
    widget.setProperty(PanelProperty, true);
}
