/*
 * Runs the About box, the instructions dialog, the help window and the yes-or-no question as a
 * user meets them, mostly on a temporary folder that stands for the program folder. The files a
 * window reads are written before it is made or told to load them. A modal box blocks its caller,
 * so its keys and clicks are queued on a timer beforehand, run inside the box's own event loop and
 * leave their findings in locals that are checked once it has closed. Some tests change the
 * current directory or PATH, which the whole process shares, and put them back.
 */
#include "app/about_box.h"
#include "app/about_links.h"
#include "app/help_window.h"
#include "app/instructions_dialog.h"
#include "modal_answers.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/instructions_text.h"
#include "support/legibility.h"
#include "ui/handler_guard.h"
#include "ui/qt_text.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces what the file held, so loops can write the same path again; the file is closed on
// return, ready for the window under test. A failed ASSERT leaves this helper alone, not the test
// that called it.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(AboutLinks, AddressesComeFromTheProgramFolder) {
    QTemporaryDir dir;
    // The input mixes a comment line, an empty line, three lines with a key and two without. The
    // literal is broken after \x8D because the "e" that follows is a hexadecimal digit and would
    // be read as part of the escape.
    writeFile(dir.filePath(QStringLiteral("about.txt")), "# links of the About box\n"
                                                         "mail=autor@example.sk\n"
                                                         "\n"
                                                         "web=https://example.sk/klepotnik\n"
                                                         "lessons=Cvi\xC4\x8D"
                                                         "enia\n"
                                                         "Program je vo\xC4\xBEne\n"
                                                         "\xC5\xA1\xC3\xADrite\xC4\xBEn\xC3\xBD.\n");
    const auto links = loadAboutLinks(dir.path());
    EXPECT_EQ(links[0].text, QStringLiteral("autor@example.sk"));
    EXPECT_EQ(links[0].url, QUrl(QStringLiteral("mailto:autor@example.sk")));
    EXPECT_EQ(links[1].url, QUrl(QStringLiteral("https://example.sk/klepotnik")));
    EXPECT_EQ(links[2].text, QStringLiteral("Cvičenia"));
    // A name that is no address is taken as a path in the program folder and becomes an absolute
    // file link. The folder was never made here, so the link does not depend on its being there.
    EXPECT_EQ(links[2].url,
              QUrl::fromLocalFile(QDir(dir.path()).absoluteFilePath(QStringLiteral("Cvičenia"))));
    // The two lines without a key make up the notice, joined by one space; the comment line and
    // the links stay out of it.
    EXPECT_EQ(loadAboutNotice(dir.path()), QStringLiteral("Program je voľne šíriteľný."));
}

TEST(AboutLinks, WithoutTheFileTheHelpAndTheFoldersStandIn) {
    QTemporaryDir dir;
    const auto links = loadAboutLinks(dir.path());
    const QDir program(dir.path());
    EXPECT_EQ(links[0].url, QUrl::fromLocalFile(program.absoluteFilePath(QStringLiteral("KLEPOTNIK.html"))));
    // absoluteFilePath leaves the dot in place, so the expected path ends in "/.": the second link
    // falls back to the program folder itself.
    EXPECT_EQ(links[1].url.toLocalFile(), program.absoluteFilePath(QStringLiteral(".")));
    EXPECT_EQ(links[2].url, QUrl::fromLocalFile(program.absoluteFilePath(QStringLiteral("Cvičenia"))));
}

TEST(AboutBox, TellsWhyTheLogoIsMissing) {
    struct Case {
        const char* name;
        QByteArray logo; // empty: no file
        QString problem;
    };
    QFile shipped(QString::fromUtf8(KLEPOTNIK_DATA_DIR "/Logo.bmp"));
    // The shipped logo must be open before the table below is built, since its first row reads the
    // whole file. An ASSERT, because an empty logo would turn that row into the one without a
    // file.
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    const Case cases[] = {
        {.name = "the logo of the program folder", .logo = shipped.readAll(), .problem = QString()},
        {.name = "no logo",
         .logo = QByteArray(),
         .problem = QString::fromUtf8(messages::cannotOpen(path.toStdString(), FileFault::Missing).c_str())},
        {.name = "not a bitmap",
         .logo = QByteArray("BM not really"),
         .problem = QString::fromUtf8(messages::pictureNotValid(path.toStdString()).c_str())},
    };
    for (const Case& c : cases) {
        // The file of the row before must go first, or the row without a logo would still find
        // one. The box is made after the file is in place.
        QFile::remove(path);
        if (!c.logo.isEmpty())
            writeFile(path, c.logo);
        TAboutBox box(dir.path());
        EXPECT_EQ(box.logoProblem(), c.problem) << c.name;
        // The two go together: the picture is empty exactly when a problem is told, so the box
        // neither hides a missing logo nor complains of one it shows.
        EXPECT_EQ(box.ProgramIcon->pixmap().isNull(), !c.problem.isEmpty()) << c.name;
    }
}

// An About box whose three links are an address, a web page and another,
// opened into `opened` instead of the desktop.
class AboutBoxLinks : public ::testing::Test {
protected:
    AboutBoxLinks() {
        // Lines without a key fill the links in their order: the first for Label2, the second for
        // Label5, the third for Label4. The file has to be there before the box is made.
        writeFile(dir.filePath(QStringLiteral("about.txt")),
                  "autor@example.sk\nhttps://example.sk/\nhttps://lekcie.sk/\n");
        about = std::make_unique<TAboutBox>(dir.path());
        // Returning true plays a desktop that opened the link, so no message box comes up to block
        // a test; the address is kept for the test to compare.
        about->openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }

    // Members are destroyed in reverse order, so the box goes before the folder it was made from.
    QTemporaryDir dir;
    std::unique_ptr<TAboutBox> about;
    std::vector<QUrl> opened;
};

TEST_F(AboutBoxLinks, ShowsNameVersionAndOpensALinkWhenClicked) {
    TAboutBox& box = *about;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("O programe"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Klepotnik"));
    EXPECT_EQ(box.ProductName->font().pixelSize(), 23);
    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.Version->text(), QStringLiteral("Verzia 0.91 alfa"));
    EXPECT_EQ(box.Label3->text(), QStringLiteral("Použité lekcie sú z:"));
    EXPECT_EQ(box.size(), QSize(366, 308));
    EXPECT_EQ(box.OKButton->geometry(), QRect(137, 271, 92, 31));
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_EQ(box.Label4->cursor().shape(), Qt::PointingHandCursor);

    // The third link is activated before the first, and the expected list has them in that order,
    // so a label tied to the wrong link would show.
    emit box.Label4->linkActivated(QString());
    emit box.Label2->linkActivated(QString());
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://lekcie.sk/")),
                                         QUrl(QStringLiteral("mailto:autor@example.sk"))}));
}

// The box opens on OK; Tab goes through the three links, one Tab each, and
// back to OK; Enter on a link opens it, not the default button.
TEST_F(AboutBoxLinks, TabReachesEachLinkAndEnterOpensIt) {
    TAboutBox& box = *about;
    std::vector<QWidget*> visited;
    // Stays -1 if the queued steps never ran; they set 0 when the box was still open after Enter
    // and 1 when Enter had closed it.
    int result = -1;
    QTimer::singleShot(0, &box, [&] {
        QApplication::setActiveWindow(&box);
        visited.push_back(box.focusWidget());
        // Four Tabs make the full round. With the widget focused at the start, `visited` gets five
        // entries, and OK is both the first and the last of them.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            visited.push_back(box.focusWidget());
        }
        // From OK one more Tab leads to Label2 again, so the Enter below must open the first link,
        // the mail address.
        QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        result = box.isVisible() ? 0 : 1;
        // Ends exec() whatever Enter did; without it the test would wait in the box for ever when
        // the box rightly stays open.
        box.reject();
    });
    box.exec();
    EXPECT_EQ(visited,
              (std::vector<QWidget*>{box.OKButton, box.Label2, box.Label5, box.Label4, box.OKButton}));
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("mailto:autor@example.sk"))}));
    EXPECT_EQ(result, 0) << "Enter on the link closed the box";
}

// A link clicked with the mouse opens once and leaves the keys where they
// were: Enter then presses OK and closes the box, it does not open the link
// again.
TEST_F(AboutBoxLinks, EnterAfterALinkWasClickedPressesOk) {
    TAboutBox& box = *about;
    QWidget* focusAfterClick = nullptr;
    bool closedByEnter = false;
    QTimer::singleShot(0, &box, [&] {
        QApplication::setActiveWindow(&box);
        // A real mouse click, not the bare signal, because the point is where the focus goes when
        // a link is pressed.
        QTest::mouseClick(box.Label4, Qt::LeftButton, Qt::NoModifier, box.Label4->rect().center());
        focusAfterClick = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Taken before reject() below, which hides the box in any case and would make this true.
        closedByEnter = !box.isVisible();
        box.reject();
    });
    box.exec();
    EXPECT_EQ(focusAfterClick, box.OKButton);
    // One entry, though both a click and an Enter took place: the Enter must not have reached the
    // link.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://lekcie.sk/"))}));
    EXPECT_TRUE(closedByEnter) << "Enter after the click did not press OK";
}

// The dotted frame that Tab puts around a link shows whole: each of its four
// sides is drawn, around the link's text, with the links as shipped and with
// addresses of other widths.
TEST(AboutBox, TheFocusFrameOfALinkShowsWhole) {
    const QByteArray abouts[] = {"KLEPOTNIK.html\nKLEPOTNIK.html\nCvi\xC4\x8D"
                                 "enia\n",
                                 "autor@example.sk\nhttps://example.sk/\nhttps://lekcie.sk/\n"};
    for (const QByteArray& about : abouts) {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("about.txt")), about);
        TAboutBox box(dir.path());
        box.show();
        QApplication::setActiveWindow(&box);
        // The window has to be active before the keys are sent, for the focus and its frame belong
        // to the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // The picture to compare with, taken once while no link has the focus. The ASSERT on the
        // first Tab would fail if the focus were already on a link.
        const QImage unmarked = box.grab().toImage();
        for (QLabel* link : {box.Label2, box.Label5, box.Label4}) {
            const std::string name = about.toStdString() + " " + link->objectName().toStdString();
            QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(box.focusWidget(), link) << name;
            const QImage marked = box.grab().toImage();
            // The frame is what the focus changed; the text is what differs
            // from the panel.
            const QRect area = QRect(link->mapTo(&box, QPoint(0, 0)), link->size()).adjusted(-1, -1, 1, 1);
            // The area reaches one pixel beyond the label on each side, so its top left corner
            // lies outside the label and gives the panel's colour.
            const QRgb panel = unmarked.pixel(area.topLeft());
            QRect frame, text;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    // Both rectangles grow to enclose the pixels found. A pixel that the focus
                    // changed counts for the frame even where text lies under it; one that did not
                    // change counts as text if it differs from the panel.
                    if (marked.pixel(x, y) != unmarked.pixel(x, y))
                        frame |= QRect(x, y, 1, 1);
                    else if (unmarked.pixel(x, y) != panel)
                        text |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(frame.isEmpty()) << name << ": no frame";
            EXPECT_TRUE(frame.contains(text)) << name << ": the frame is cut across the text";
            // Walks `length` pixels from p in the direction of `step` and counts those the focus
            // changed. {1, 0} goes along a row, {0, 1} down a column.
            const auto dotsOn = [&](QPoint p, QPoint step, int length) {
                int dots = 0;
                for (; length > 0; --length, p += step)
                    dots += marked.pixel(p) != unmarked.pixel(p) ? 1 : 0;
                return dots;
            };
            // Qt's dotted line: one pixel drawn in three.
            const int across = frame.width() / 3 - 1, down = frame.height() / 3 - 1;
            // With a frame 60 pixels wide, 60 / 3 - 1 = 19 changed pixels are asked for along the
            // top. The one taken off leaves room for where the dots begin; a side that is cut away
            // falls far below.
            EXPECT_GE(dotsOn(frame.topLeft(), {1, 0}, frame.width()), across) << name << " top";
            EXPECT_GE(dotsOn(frame.bottomLeft(), {1, 0}, frame.width()), across) << name << " bottom";
            EXPECT_GE(dotsOn(frame.topLeft(), {0, 1}, frame.height()), down) << name << " left";
            EXPECT_GE(dotsOn(frame.topRight(), {0, 1}, frame.height()), down) << name << " right";
        }
    }
}

// A link the desktop has no program for is told, naming its address or its
// file; the box stays open. A link the desktop opens tells nothing.
TEST(AboutBox, ALinkTheDesktopCannotOpenIsTold) {
    QTemporaryDir dir;
    // The folder and the help file are made so that a link to either has a real target: the
    // message then says that it could not be opened. "chýba.html" is left out on purpose and gets
    // the message for a missing file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cvičenia")));
    writeFile(dir.filePath(QStringLiteral("KLEPOTNIK.html")), "<html></html>");
    // A message names the full path, not the name as written in about.txt. For the link "." that
    // is the folder's own path, without the dot.
    const auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); };
    using messages::LinkTarget;
    const struct {
        QByteArray about;
        // Index into the labels below, in the order of the lines in about.txt: 0 is Label2, 1 is
        // Label5, 2 is Label4.
        int link;
        bool opens;
        // The whole text of the message box expected, or empty when none may come up.
        std::string told;
    } cases[] = {
        {.about = "autor@example.sk",
         .link = 0,
         .opens = false,
         .told = messages::linkNotOpened("autor@example.sk", LinkTarget::Address)},
        {.about = "a@b.sk\nhttps://example.sk/čo",
         .link = 1,
         .opens = false,
         .told = messages::linkNotOpened("https://example.sk/čo", LinkTarget::Address)},
        {.about = "KLEPOTNIK.html",
         .link = 0,
         .opens = false,
         .told = messages::linkNotOpened(path("KLEPOTNIK.html"), LinkTarget::File)},
        {.about = "a@b.sk\n.\nCvičenia",
         .link = 2,
         .opens = false,
         .told = messages::linkNotOpened(path("Cvičenia"), LinkTarget::Folder)},
        {.about = "a@b.sk\n.",
         .link = 1,
         .opens = false,
         .told = messages::linkNotOpened(dir.path().toStdString(), LinkTarget::Folder)},
        {.about = "chýba.html",
         .link = 0,
         .opens = false,
         .told = messages::cannotOpen(path("chýba.html"), FileFault::Missing)},
        {.about = "a@b.sk\nhttps://example.sk/", .link = 1, .opens = true, .told = {}},
    };
    for (const auto& c : cases) {
        writeFile(dir.filePath(QStringLiteral("about.txt")), c.about);
        TAboutBox box(dir.path());
        // Takes the desktop's place, so no program is started; its answer alone decides whether
        // the box has a failure to tell.
        box.openUrl = [&](const QUrl&) { return c.opens; };
        box.show();
        QStringList titles, texts;
        ModalAnswers answers;
        // The message box blocks the signal below until it is closed, so its title and text are
        // noted first and it is closed here.
        answers.then([&](QWidget* modal) {
            titles << modal->windowTitle();
            if (auto* message = qobject_cast<QMessageBox*>(modal))
                texts << message->text();
            modal->close();
        });
        QLabel* const labels[] = {box.Label2, box.Label5, box.Label4};
        emit labels[c.link]->linkActivated(QString());
        const std::string name = c.about.toStdString() + " link " + std::to_string(c.link);
        if (c.told.empty()) {
            EXPECT_EQ(answers.answered(), 0) << name;
        } else {
            // Comparing whole lists also catches a second message, which would add an entry.
            EXPECT_EQ(titles, QStringList{QStringLiteral("Klepotnik")}) << name;
            EXPECT_EQ(texts, QStringList{QString::fromStdString(c.told)}) << name;
        }
        EXPECT_TRUE(box.isVisible()) << name;
    }
}

// xdg-open hands the link on and ends with 0, or ends with an error when no
// program takes the link (3: "no method available"): the box tells that too,
// after Qt has long returned.
TEST(AboutBox, ALinkXdgOpenFindsNoProgramForIsTold) {
    QTemporaryDir dir, bin;
    writeFile(dir.filePath(QStringLiteral("about.txt")), "a@b.sk\nhttps://example.sk/\n");
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ":/usr/bin:/bin");
    for (const int status : {3, 0}) {
        writeFile(opener, "#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
        // A newly written file is not executable, and without this the script could not be
        // started.
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TAboutBox box(dir.path());
        box.show();
        QStringList texts;
        ModalAnswers answers;
        answers.then([&](QWidget* modal) {
            if (auto* message = qobject_cast<QMessageBox*>(modal))
                texts << message->text();
            modal->close();
        });
        answers.leaveAlone(&box);
        emit box.Label5->linkActivated(QString());
        if (status != 0) {
            // The exit status is known only after the script has ended, some time after the link
            // was activated, so the test runs the event loop for up to five seconds until the
            // message has come.
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers.answered() == 1; }, 5000));
            EXPECT_EQ(texts, QStringList{QString::fromStdString(messages::linkNotOpened(
                                 "https://example.sk/", messages::LinkTarget::Address))});
        } else {
            // Nothing signals that no message will come, so the script gets half a second to end.
            // A shorter wait could pass before a wrong message had time to appear.
            QTest::qWait(500);
            EXPECT_EQ(answers.answered(), 0);
        }
        EXPECT_TRUE(box.isVisible());
    }
    // Reached after failures too: the checks in the loop are EXPECTs, which do not leave the test,
    // so later tests get the old PATH.
    qputenv("PATH", path);
}

// The links are blue on the box's panel, and a dark desktop theme makes the
// panel dark: there too they must be read.
TEST(AboutBox, LinksStayReadableOnTheLightAndTheDarkPanel) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("about.txt")),
              "autor@example.sk\nhttps://example.sk/\nhttps://lekcie.sk/\n");
    for (const bool darkTheme : {false, true}) {
        // Made before the box, so that the box is built under the dark theme, and destroyed after
        // it, at the end of each round. In the light round it stays empty.
        std::optional<DarkDesktopTheme> dark;
        if (darkTheme)
            dark.emplace();
        TAboutBox box(dir.path());
        for (QLabel* link : {box.Label2, box.Label5, box.Label4})
            EXPECT_GE(drawnTextContrast(*link), 4.5)
                << link->objectName().toStdString() << " dark " << darkTheme;
    }
}

TEST(InstructionsDialog, FocusGoesToTheTextAndEnterCloses) {
    TOKDlg dialog;
    dialog.setLines({QStringLiteral("Prvý riadok"), QStringLiteral("Druhý riadok")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pokyny"));
    // Drawn at 96 pixels per inch, shown at the 120 of the other windows.
    EXPECT_EQ(dialog.size(), QSize(470, 303));
    EXPECT_TRUE(dialog.Memo1->isReadOnly());
    EXPECT_EQ(dialog.Memo1->geometry(), QRect(10, 10, 451, 241));
    EXPECT_EQ(dialog.OKBtn->geometry(), QRect(189, 265, 94, 31));
    EXPECT_EQ(dialog.Memo1->font().pixelSize(), 16);
    EXPECT_EQ(dialog.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Each line given to setLines is a paragraph of its own.
    EXPECT_EQ(dialog.Memo1->blockCount(), 2);
    EXPECT_TRUE(dialog.OKBtn->isDefault());

    bool hadFocus = false;
    QTimer::singleShot(0, &dialog, [&] {
        hadFocus = dialog.focusWidget() == dialog.Memo1;
        QTest::keyClick(dialog.Memo1, Qt::Key_Down);
        // Enter goes to the text, which has the focus, not to the button: a read-only text must
        // pass it on so that the dialog closes as accepted.
        QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    });
    // If Enter does not close the dialog, this ends exec() after three seconds with Rejected, and
    // the test fails instead of hanging. Once the dialog is gone the timer does nothing.
    QTimer::singleShot(3000, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(hadFocus);
}

// The dialog, of a fixed size, shows every instructions file of the course
// whole: each line as the file wraps it, and nothing below to scroll to.
TEST(InstructionsDialog, ShowsTheInstructionsOfEveryExerciseOfTheCourseWhole) {
    const QDir course(QString::fromUtf8(KLEPOTNIK_DATA_DIR "/Cvičenia"));
    const QStringList exercises = course.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(exercises.isEmpty());
    TOKDlg dialog;
    dialog.show();
    for (const QString& name : exercises) {
        QStringList lines;
        for (const cp1250::Text& line :
             exerciseInstructions(QFile::encodeName(course.filePath(name)).toStdString()))
            lines << toQt(line);
        ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
        dialog.setLines(lines);
        // Lets the pending layout and scroll bar changes take place before they are measured.
        QApplication::processEvents();
        int shown = 0;
        // Counts lines as drawn. A paragraph too wide for the text field takes two or more, so ten
        // lines of which one wraps give 11 and differ from lines.size().
        for (QTextBlock block = dialog.Memo1->document()->begin(); block.isValid(); block = block.next())
            shown += block.layout()->lineCount();
        EXPECT_EQ(shown, lines.size()) << name.toStdString();
        // A scroll range that ends at 0 means that the text fits the height; the count above would
        // not notice lines below the edge.
        EXPECT_EQ(dialog.Memo1->verticalScrollBar()->maximum(), 0) << name.toStdString();
    }
}

TEST(HelpWindow, OpensTheHelpFileAtTheTopic) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KLEPOTNIK.html")),
              "<html><body><h1 id=\"Pomoc\">Pomoc</h1><p>Text</p><h1 id=\"Popis\">Popis</h1></body></html>");
    const QString before = QDir::currentPath();
    // The help file is looked for in the current directory, so this is set before showTopic and
    // put back only after it has loaded the page.
    QDir::setCurrent(dir.path());
    HelpWindow help;
    help.showTopic(QStringLiteral("Popis"));
    QDir::setCurrent(before);
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("Popis"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Pomoc")));
    EXPECT_TRUE(help.isVisible());
    // Captioned as the main window is, with a hyphen.
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Klepotnik - Pomocník"));
}

// With the keyboard alone the help is read line by line: the arrow keys move
// an insertion point that a screen reader follows, and the browser says
// what it is.
TEST(HelpWindow, TheArrowKeysGoThroughTheTextLineByLine) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KLEPOTNIK.html")),
              "<html><body><h1 id=\"Pomoc\">Pomoc</h1><p>Prvý riadok</p><p>Druhý riadok</p></body></html>");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    HelpWindow help;
    help.showTopic(QStringLiteral("Pomoc"));
    QDir::setCurrent(before);
    QTextBrowser* text = help.browser();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
              QStringLiteral("Pomocník"));
    text->setFocus();
    // The topic is the heading at the top of the page, so a single Down must leave it and land in
    // the first paragraph.
    const int start = text->textCursor().position();
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(text->textCursor().position(), start);
    EXPECT_EQ(text->textCursor().block().text(), QStringLiteral("Prvý riadok"));
}

// A pipe where a picture of the help should be: the page opens without it
// (the browser would otherwise wait on the pipe for ever).
TEST(HelpWindow, APipeInAPicturesPlaceLeavesThePictureOut) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KLEPOTNIK.html")),
              "<html><body><h1 id=\"Pomoc\">Pomoc</h1><img src=\"obr.png\"><p>Text</p></body></html>");
    ASSERT_EQ(::mkfifo(dir.filePath(QStringLiteral("obr.png")).toLocal8Bit().constData(), 0600), 0);
    // Held open for writing, so that a blocking open of the pipe would come
    // back and a blocking read would wait for ever.
    const int writer = ::open(dir.filePath(QStringLiteral("obr.png")).toLocal8Bit().constData(), O_RDWR);
    // On Linux a pipe opened for both reading and writing opens at once, without waiting for
    // another process at the other end.
    ASSERT_GE(writer, 0);
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    HelpWindow help;
    help.showTopic(QStringLiteral("Pomoc"));
    QDir::setCurrent(before);
    ::close(writer);
    // The paragraph comes after the picture in the page, so its text shows that loading went on
    // past the pipe.
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Text")));
    EXPECT_TRUE(help.isVisible());
}

TEST(HelpWindow, MissingHelpFileIsAnError) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    HelpWindow help;
    try {
        help.showTopic(QStringLiteral("Pomoc"));
        // Records the failure without leaving the test, so the current directory is still put back
        // below.
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        // The message gives the absolute path although the file is looked for in the current
        // directory, so the user can tell which folder lacks it.
        EXPECT_EQ(std::string(e.what()),
                  messages::cannotOpen(
                      QDir(dir.path()).absoluteFilePath(QStringLiteral("KLEPOTNIK.html")).toStdString(),
                      FileFault::Missing));
    }
    QDir::setCurrent(before);
    // The error comes before the window is shown: no empty help window is left on the screen.
    EXPECT_FALSE(help.isVisible());
}

} // namespace

namespace {

// "Vynulovať štatistiky?" deletes both statistics files on yes: Enter (the
// key that just confirmed the settings), Escape and closing the box answer no.
TEST(Questions, OnlyADeliberateYesAnswersYes) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        bool yes;
    };
    // The keys go to the widget with the focus, as a user's would.
    const auto focused = [](QMessageBox* box) {
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000);
        // When no widget has got the application's focus within the second, the key goes to the
        // one that would have it inside the box.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : box->focusWidget();
    };
    const auto key = [focused](Qt::Key k) {
        // Holds copies of the key and of the helper, because it is called long after key() has
        // returned.
        return [k, focused](QMessageBox* box) {
            QWidget* focus = focused(box);
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, k);
        };
    };
    const Case cases[] = {
        {"Enter", key(Qt::Key_Return), false},
        {"Escape", key(Qt::Key_Escape), false},
        {"the close box", [](QMessageBox* box) { box->close(); }, false},
        {"Áno clicked", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, true},
        {"Tab to Áno, then space",
         [focused](QMessageBox* box) {
             // The focus is looked up anew for each key: Tab moves it from the default answer to
             // Áno, and the space must go there.
             QTest::keyClick(focused(box), Qt::Key_Tab);
             QTest::keyClick(focused(box), Qt::Key_Space);
         },
         true},
    };
    for (const Case& c : cases) {
        bool answered = false;
        QString asked;
        // Queued before the question is asked, since askYesNo returns only when the box is closed;
        // the event loop of the box then runs it. The locals it refers to live until after that
        // call.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            c.answer(box);
            answered = true;
        });
        EXPECT_EQ(askYesNo(nullptr, QStringLiteral("Vynulovať štatistiky?")), c.yes) << c.name;
        // Without this the rows that expect no would pass even if the question had never come up
        // and askYesNo had simply returned false.
        EXPECT_TRUE(answered) << c.name;
        EXPECT_EQ(asked, QStringLiteral("Vynulovať štatistiky?"));
    }
}

} // namespace
