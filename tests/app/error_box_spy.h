#pragma once

#include "ui/handler_guard.h"

#include <QStringList>

// Catches the error boxes a test provokes instead of showing them.
class ErrorBoxSpy {
public:
    ErrorBoxSpy() {
        setErrorBox([this](QWidget*, const QString& text) { texts << text; });
    }
    ~ErrorBoxSpy() { setErrorBox(nullptr); }

    QStringList texts;
};
