#include "ui/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* notificationFor(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcement") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(notificationFor), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcement"));
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

void Announcement::say(const QString& text) {
    if (text.isEmpty())
        return;
    setAccessibleName(text);
    emit said(text);
    if (!QAccessible::isActive())
        return;
    // The state "showing" coming on is what a screen reader reads a
    // notification at; the widget stays hidden.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
