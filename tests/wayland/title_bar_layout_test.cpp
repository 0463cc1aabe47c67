// The program's title bars under Wayland (the decoration "klepotnik"): which
// buttons each window of the program gets, and what a press reaches.
#include "../app/program_folder.h"
#include "app/about_box.h"
#include "app/help_window.h"
#include "app/instructions_dialog.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "app/wayland/title_bar_layout.h"

#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using Part = TitleBarLayout::Part;

// The title bar Qt would ask for over the shown window.
TitleBarLayout titleBarOf(QWidget* window) {
    // A widget has no window handle before its native window is made, so callers show the window
    // first.
    const QWindow* handle = window->windowHandle();
    // The handle's size leaves out the decoration, so the frame's margins are added to get the
    // whole surface. A window whose minimum and maximum sizes are equal counts as one of fixed
    // size.
    return TitleBarLayout(handle->size().grownBy(TitleBarLayout::kFrame), handle->flags(),
                          handle->minimumSize() != handle->maximumSize());
}

TEST(TitleBarLayoutTest, EachWindowOfTheProgramGetsTheButtonsItCanTake) {
    ProgramFolder folder("01 Skúška", "fj\r\n");
    Program program(folder.dir(), folder.executable());
    // The windows below are children of the main window but live on the stack. Declared after the
    // program, they are destroyed before it and leave their parent's list of children; in the
    // other order the parent would try to delete them itself.
    TOKDlg instructions(&program.parts().form1);
    TAboutBox about(folder.dir(), &program.parts().form1);
    HelpWindow help(&program.parts().form1);
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Klepotnik"), QStringLiteral("Súbor chýba."),
                        QMessageBox::Ok, &program.parts().form1);
    // The two flags are what the title bar should offer: the help gets both buttons, the main
    // window can be minimised but not maximised, and the dialogs get neither.
    const struct {
        const char* name;
        QWidget* window;
        bool maximise;
        bool minimise;
    } cases[] = {
        {"main window", &program.parts().form1, false, true},
        {"settings window", &program.parts().form2, false, false},
        {"instructions", &instructions, false, false},
        {"About box", &about, false, false},
        {"message box", &message, false, false},
        {"help", &help, true, true},
    };
    for (const auto& c : cases) {
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window)) << c.name;
        const TitleBarLayout bar = titleBarOf(c.window);
        EXPECT_EQ(bar.hasMaximise(), c.maximise) << c.name;
        // A button that is left out must have an empty rectangle too, so that it takes up no place
        // in the bar.
        EXPECT_EQ(bar.maximiseButton().isEmpty(), !c.maximise) << c.name;
        EXPECT_EQ(bar.hasMinimise(), c.minimise) << c.name;
        c.window->hide();
    }
}

// Layouts are built straight from flags here, with no window shown. Without CustomizeWindowHint
// the ability to change size decides alone, so the dialog gets the button though its flags do not
// name it. With that hint the maximise flag is needed as well, and a fixed size rules the button
// out even where the flag is set.
TEST(TitleBarLayoutTest, MaximiseOnlyOnWindowsThatCanChangeTheirSize) {
    const struct {
        const char* name;
        Qt::WindowFlags flags;
        bool resizable;
        bool maximise;
    } cases[] = {
        {"plain window", Qt::Window, true, true},
        {"plain window of fixed size", Qt::Window, false, false},
        {"dialog", Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true, true},
        {"customised without maximise",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, true, false},
        {"customised with maximise", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint,
         true, true},
        {"customised with maximise, fixed size",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMaximizeButtonHint, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleBarLayout(QSize(400, 300), c.flags, c.resizable).hasMaximise(), c.maximise) << c.name;
}

TEST(TitleBarLayoutTest, PressesReachTheButtonsFromTheRight) {
    const QSize surface(778, 497);
    // The flags Qt gives a plain window, and those of the main window.
    const Qt::WindowFlags plain = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const TitleBarLayout all(surface, plain, true);
    // Taking out the maximise flag leaves the minimise half of Qt::WindowMinMaxButtonsHint in
    // place, so this bar has the close and minimise buttons.
    const TitleBarLayout fixed(surface, plain & ~Qt::WindowMaximizeButtonHint, false);
    // Qt's bradient had its maximise button 30 to 48 pixels from the right.
    const QPointF bradientMaximise(surface.width() - 39, 15);
    // The same point, 39 pixels from the right (x = 739 of 778), is asked of both bars: it meets
    // maximise on the resizable one and minimise on the other, where the buttons close up. At 80
    // pixels from the right the bar with two buttons is plain title again. The left border stays a
    // border on both, but the top edge of a window of fixed size belongs to its title.
    const struct {
        const char* name;
        const TitleBarLayout& bar;
        QPointF point;
        Part part;
    } cases[] = {
        {"close", all, all.closeButton().center(), Part::Close},
        {"maximise", all, all.maximiseButton().center(), Part::Maximise},
        {"minimise", all, all.minimiseButton().center(), Part::Minimise},
        {"bradient's maximise on a resizable window", all, bradientMaximise, Part::Maximise},
        {"bradient's maximise on a window of fixed size", fixed, bradientMaximise, Part::Minimise},
        {"minimise of a window of fixed size", fixed, fixed.minimiseButton().center(), Part::Minimise},
        {"beside the buttons", fixed, QPointF(surface.width() - 80, 15), Part::Title},
        {"the title", all, QPointF(300, 15), Part::Title},
        {"the contents", all, QPointF(300, 200), Part::Content},
        {"the left border", all, QPointF(1, 200), Part::Border},
        {"the left border of a window of fixed size", fixed, QPointF(1, 200), Part::Border},
        {"the title bar's top edge", all, QPointF(300, 1), Part::Border},
        {"the title bar's top edge of a window of fixed size", fixed, QPointF(300, 1), Part::Title},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bar.partAt(c.point), c.part) << c.name;
}

// A point near two sides at once, such as (1, 1), must give both edges, so that a drag at a corner
// changes width and height together. The points at 398 and 298 lie two pixels inside the right and
// bottom ends of the 400 by 300 surface. The title and the contents give no edge.
TEST(TitleBarLayoutTest, OnlyResizableWindowsResizeAtTheirBorders) {
    const QSize surface(400, 300);
    const struct {
        const char* name;
        QPointF point;
        Qt::Edges edges;
    } cases[] = {
        {"top left corner", QPointF(1, 1), Qt::TopEdge | Qt::LeftEdge},
        {"top", QPointF(200, 1), Qt::TopEdge},
        {"right", QPointF(398, 150), Qt::RightEdge},
        {"bottom right corner", QPointF(398, 298), Qt::BottomEdge | Qt::RightEdge},
        {"bottom", QPointF(200, 298), Qt::BottomEdge},
        {"left", QPointF(1, 150), Qt::LeftEdge},
        {"title", QPointF(200, 15), Qt::Edges()},
        {"contents", QPointF(200, 150), Qt::Edges()},
    };
    // Each point is asked twice, and the second layout differs in nothing but its fixed size, so
    // an edge reported there would come from ignoring that argument.
    for (const auto& c : cases) {
        EXPECT_EQ(TitleBarLayout(surface, Qt::Window, true).edgesAt(c.point), c.edges) << c.name;
        EXPECT_EQ(TitleBarLayout(surface, Qt::Window, false).edgesAt(c.point), Qt::Edges()) << c.name;
    }
}

} // namespace
