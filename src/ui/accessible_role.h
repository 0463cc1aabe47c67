#pragma once

#include <QAccessible>

class QWidget;

// What a plain widget is to a screen reader, in place of the filler Qt makes
// of it: a page under a tab is a panel (QAccessible::Grouping), which Orca
// reads with its name as the focus lands in it, where it leaves fillers out;
// a notification (QAccessible::Notification) is read as it comes up.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);
