#include "ui/read_only_text.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A letter made with a dead key, as the desktop's compose support hands it
// to the focused widget.
void commitComposed(QWidget* view, const QString& letter) {
    QInputMethodEvent commit;
    commit.setCommitString(letter);
    QApplication::sendEvent(view, &commit);
}

struct ViewCase {
    const char* name;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> text;
    std::function<void(QWidget*, bool)> setReadOnly;
};

template <typename View> ViewCase viewCase(const char* name) {
    return {.name = name,
            .make = [] { return new View; },
            .text = [](QWidget* view) { return static_cast<View*>(view)->toPlainText(); },
            .setReadOnly = [](QWidget* view, bool on) { static_cast<View*>(view)->setReadOnly(on); }};
}

const ViewCase viewCases[] = {
    viewCase<QPlainTextEdit>("plain text pane"),
    viewCase<QTextEdit>("rich text pane"),
    viewCase<QTextBrowser>("help browser"),
};

} // namespace

// The panes of the windows show text the learner may select but not change;
// a dead-key letter typed while one has the focus leaves it as it was, and
// the same view made editable takes it again.
TEST(ReadOnlyText, ComposedLettersChangeNoReadOnlyView) {
    for (const ViewCase& c : viewCases) {
        std::unique_ptr<QWidget> view(c.make());
        c.setReadOnly(view.get(), true);
        refuseComposedText(view.get());
        view->show();
        view->setFocus();
        commitComposed(view.get(), QStringLiteral("é"));
        EXPECT_EQ(c.text(view.get()), QString()) << c.name;

        c.setReadOnly(view.get(), false);
        commitComposed(view.get(), QStringLiteral("ť"));
        EXPECT_EQ(c.text(view.get()), QStringLiteral("ť")) << c.name;
    }
}
