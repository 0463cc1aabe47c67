#include <QApplication>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

// Every Qt test program runs its tests inside one QApplication, made before
// the first test and gone before the program's static objects are destroyed.
namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char* argv_[2] = {program_invocation_short_name, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
