#pragma once

#include <QFont>

// The window fonts by the names the windows were designed with; Linux
// desktops get the metric-compatible Liberation fonts in their place.
QFont windowFont();            // MS Sans Serif, 14 px
QFont boldFont(int pixelSize); // MS Sans Serif, bold
QFont practiceFont();          // Courier New, 18 px, bold
QFont fontOf(const QString& family, int pixelSize, bool bold = false);
