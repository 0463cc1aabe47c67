#include "practice/messages.h"
#include "practice/user_error.h"
#include "ui/handler_guard.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Reads what a handler's error would show, in place of the message box.
class HandlerGuard : public ::testing::Test {
protected:
    HandlerGuard() {
        setErrorBox([this](QWidget*, const QString& text) { shown << text; });
    }
    ~HandlerGuard() override { setErrorBox(nullptr); }

    QStringList shown;
};

struct ErrorCase {
    const char* name;
    std::function<void()> handler;
    std::string text;
};

} // namespace

TEST_F(HandlerGuard, AHandlerThatEndsShowsNothing) {
    int ran = 0;
    EXPECT_TRUE(runHandler(nullptr, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(shown.isEmpty());
}

// Whatever a handler throws ends it with one box in the user's words; a
// thrown value that is no exception at all is caught too.
TEST_F(HandlerGuard, EveryErrorEndsTheHandlerWithOneBox) {
    const ErrorCase cases[] = {
        {.name = "user error",
         .handler = [] { throw UserError("Súbor a.txt sa nedá prečítať."); },
         .text = "Súbor a.txt sa nedá prečítať."},
        {.name = "library error",
         .handler = [] { throw std::runtime_error("disk on fire"); },
         .text = messages::unexpected("disk on fire")},
        {.name = "out of memory", .handler = [] { throw std::bad_alloc(); }, .text = messages::outOfMemory()},
        {.name = "not an exception", .handler = [] { throw 42; }, .text = messages::unexpected({})},
    };
    for (const ErrorCase& c : cases) {
        shown.clear();
        bool reachedTheEnd = false;
        EXPECT_FALSE(runHandler(nullptr, [&] {
            c.handler();
            reachedTheEnd = true;
        })) << c.name;
        EXPECT_FALSE(reachedTheEnd) << c.name;
        EXPECT_EQ(shown, QStringList{QString::fromStdString(c.text)}) << c.name;
    }
}
