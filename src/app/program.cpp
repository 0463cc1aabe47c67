#include "program.h"

#include "program_parts.h"

Program::Program(const QString& programDir, const QString& executable)
    : parts_(std::make_unique<Parts>(programDir, executable)) {}

Program::~Program() = default;

void Program::show() {
    parts_->form1.show();
}
