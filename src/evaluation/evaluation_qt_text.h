#pragma once

#include "cp1250.h"

#include <QString>
#include <string_view>

// Windows-1250 bytes of the tables and figures as the widgets show them.
inline QString toQt(std::string_view bytes) {
    return QString::fromStdString(cp1250::toUtf8(bytes));
}
