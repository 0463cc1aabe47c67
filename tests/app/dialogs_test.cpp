#include "about_box.h"
#include "about_links.h"
#include "help_window.h"
#include "instructions_dialog.h"
#include "user_error.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(AboutLinks, AddressesComeFromTheProgramFolder) {
    QTemporaryDir dir;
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
    EXPECT_EQ(links[2].url,
              QUrl::fromLocalFile(QDir(dir.path()).absoluteFilePath(QStringLiteral("Cvičenia"))));
    EXPECT_EQ(loadAboutNotice(dir.path()), QStringLiteral("Program je voľne šíriteľný."));
}

TEST(AboutLinks, WithoutTheFileTheHelpAndTheFoldersStandIn) {
    QTemporaryDir dir;
    const auto links = loadAboutLinks(dir.path());
    const QDir program(dir.path());
    EXPECT_EQ(links[0].url, QUrl::fromLocalFile(program.absoluteFilePath(QStringLiteral("KLEPOTNIK.html"))));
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
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    const Case cases[] = {
        {"the logo of the program folder", shipped.readAll(), QString()},
        {"no logo", QByteArray(), QStringLiteral("Cannot open file ") + path},
        {"not a bitmap", QByteArray("BM not really"), QStringLiteral("Bitmap image is not valid")},
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        if (!c.logo.isEmpty())
            writeFile(path, c.logo);
        TAboutBox box(dir.path());
        EXPECT_EQ(box.logoProblem(), c.problem) << c.name;
        EXPECT_EQ(box.ProgramIcon->pixmap().isNull(), !c.problem.isEmpty()) << c.name;
    }
}

TEST(AboutBox, ShowsNameVersionAndOpensALinkWhenClicked) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("about.txt")),
              "autor@example.sk\nhttps://example.sk/\nhttps://lekcie.sk/\n");
    TAboutBox box(dir.path());
    std::vector<QUrl> opened;
    box.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return false;
    };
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

    emit box.Label4->linkActivated(QString());
    emit box.Label2->linkActivated(QString());
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://lekcie.sk/")),
                                         QUrl(QStringLiteral("mailto:autor@example.sk"))}));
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
    EXPECT_EQ(dialog.Memo1->blockCount(), 2);
    EXPECT_TRUE(dialog.OKBtn->isDefault());

    bool hadFocus = false;
    QTimer::singleShot(0, &dialog, [&] {
        hadFocus = dialog.focusWidget() == dialog.Memo1;
        QTest::keyClick(dialog.Memo1, Qt::Key_Down);
        QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    });
    QTimer::singleShot(3000, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(hadFocus);
}

TEST(HelpWindow, OpensTheHelpFileAtTheTopic) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("KLEPOTNIK.html")),
              "<html><body><h1 id=\"Pomoc\">Pomoc</h1><p>Text</p><h1 id=\"Popis\">Popis</h1></body></html>");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    HelpWindow help;
    help.showTopic(QStringLiteral("Popis"));
    QDir::setCurrent(before);
    EXPECT_EQ(help.browser()->source().fragment(), QStringLiteral("Popis"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Pomoc")));
    EXPECT_TRUE(help.isVisible());
}

TEST(HelpWindow, MissingHelpFileIsAnError) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    HelpWindow help;
    try {
        help.showTopic(QStringLiteral("Pomoc"));
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file " +
                      QDir(dir.path()).absoluteFilePath(QStringLiteral("KLEPOTNIK.html")).toStdString());
    }
    QDir::setCurrent(before);
    EXPECT_FALSE(help.isVisible());
}

} // namespace
