#include "ui/announcement.h"

#include "ui/accessible_role.h"

#include <QAccessible>

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setAccessibleRole(*this, QAccessible::Notification);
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
