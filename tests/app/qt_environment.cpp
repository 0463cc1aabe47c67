/*
 * Registers a Google Test environment during static initialisation, so that the QApplication
 * exists before the first test body runs and is deleted after the last.
 */
#include "ui/handler_guard.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every GUI test runs inside one QApplication.
namespace {

// QApplication keeps a reference to argc and uses argv, so both must outlive it.
int argc = 1;
char programName[] = "app_qt_tests";
char* argv[] = {programName, nullptr};

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = new QApplication(argc, argv); }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
