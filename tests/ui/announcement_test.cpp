#include "ui/announcement.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

// What Orca reads when the notification comes up is its role and its name;
// that it comes up was heard under Orca 43 (Qt sends nothing to a test
// without a screen reader on the session bus).
TEST(Announcement, ASaidTextIsAHiddenNotificationsName) {
    QWidget window;
    window.show();
    Announcement announcement(&window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&announcement);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);

    announcement.say(QStringLiteral("fff jjj"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("fff jjj"));
    announcement.say(QStringLiteral("ďalší riadok"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("ďalší riadok"));
    // An empty line leaves the last one.
    announcement.say(QString());
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("ďalší riadok"));
    // Heard, not seen.
    EXPECT_FALSE(announcement.isVisible());
    EXPECT_TRUE(face->state().invisible);
}
