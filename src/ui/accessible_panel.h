#pragma once

class QWidget;

// A plain widget that holds a part of a window (a page under a tab) is a
// filler to a screen reader, and Orca leaves fillers out when it says where
// the focus has gone. Marked as a panel, it is read with its accessible name.
void markAsPanel(QWidget& widget);
