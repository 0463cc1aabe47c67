#pragma once

#include "app/line_field.h"

#include <string>

// The read-only practice line Edit1. It tells where its characters stand so
// that the marks under it sit under their characters.
class PracticeLineField : public LineField {
    Q_OBJECT
public:
    explicit PracticeLineField(QWidget* parent = nullptr);

    // Shows a practice line (Windows-1250) from its first character on.
    void showLine(const std::string& cp1250Line);
};
