#include "ui/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// A dialog closed maximised comes back at the size it had before, also when
// the maximised size came before the word that it is maximised, as a Wayland
// compositor sends them (under X11 the state comes first).
TEST(DialogPlacement, ADialogClosedMaximisedComesBackAtItsOwnSize) {
    static const bool installed = [] {
        centreDialogsOverTheirWindows(*qApp);
        return true;
    }();
    ASSERT_TRUE(installed);
    for (const bool sizeFirst : {false, true}) {
        QWidget main;
        main.resize(800, 600);
        main.show();
        QDialog dialog(&main);
        dialog.resize(660, 460);
        dialog.show();
        const QSize screen = dialog.screen()->availableGeometry().size();
        if (sizeFirst)
            dialog.resize(screen);
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.hide();
        dialog.show();
        EXPECT_FALSE(dialog.windowState() & Qt::WindowMaximized) << sizeFirst;
        EXPECT_EQ(dialog.size(), QSize(660, 460)) << sizeFirst;
    }
}

} // namespace
