/*
 * Gives a widget the accessible role stored in its property: setAccessibleRole writes it as an int
 * and withItsRole reads it back when Qt asks for the interface, so the role has to be set before
 * that.
 */
#include "ui/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const RoleProperty = "klepotnikAccessibleRole";

QAccessibleInterface* withItsRole(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    static const bool factoryInstalled = (QAccessible::installFactory(withItsRole), true);
    Q_UNUSED(factoryInstalled);
    widget.setProperty(RoleProperty, static_cast<int>(role));
}
