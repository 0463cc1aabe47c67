/*
 * Runs the program with its real windows in a prepared folder, from the settings window through
 * typing to the evaluation and the statistics files. The fixture makes the folder, starts the
 * program and turns text into key events; modal windows block the call that opens them, so their
 * answers are queued beforehand. Clocks are moved on by calling the timers' handlers by hand, so
 * that a test need not wait for them. Helpers decode the binary statistics files into records that
 * are compared field by field. The last test checks the choice of the working folder alone.
 */
#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/practice_line_field.h"
#include "app/program.h"
#include "app/program_parts.h"
#include "app/typing_field.h"
#include "modal_answers.h"
#include "practice/cp1250.h"
#include "program_folder.h"
#include "setup/exercise_settings.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

// The whole program, every window real, driven by key events from the
// settings window's OK to the evaluation and the statistics files.
namespace {

// Without its extension: the tests add .txt where the window title or the settings name the file.
const std::string Exercise = "01 Krátke";
// 41 characters: with 5 % the error limit is 3 and the time limit 16 s.
const std::string Line1 = "jf fj jf fá fj";
// 27 characters, which with the 14 of the first line make the 41; line ends are not counted.
const std::string Line2 = "ff jj fá jf fj ffjj jjff jf";

constexpr int MarkNone = 0, MarkSlow = 1, MarkError = 2;

ExerciseSettings settingsWithErrorPercent(int percent) {
    ExerciseSettings s;
    s.ErrorPercent.setValue(percent);
    s.FileIndex = 0;
    return s;
}

// What is stored about one expected character; wrongKeys collects the keys hit instead of it. The
// defaulted comparison takes in all five fields, so an expected record must be right in each.
struct CharRecord {
    std::uint32_t count = 0, errors = 0, delay = 0, slow = 0;
    std::string wrongKeys;
    friend bool operator==(const CharRecord&, const CharRecord&) = default;
};

// The word keeps the space that ended it, but letters does not count that space: it is 2 for "jf
// ".
struct WordRecord {
    std::string word; // UTF-8
    std::int32_t occurrences, letters, slow, errors;
    friend bool operator==(const WordRecord&, const WordRecord&) = default;
};

std::ostream& operator<<(std::ostream& os, const CharRecord& r) {
    return os << '{' << r.count << ',' << r.errors << ',' << r.delay << ',' << r.slow << ",\"" << r.wrongKeys
              << "\"}";
}
std::ostream& operator<<(std::ostream& os, const WordRecord& r) {
    return os << "{\"" << r.word << "\"," << r.occurrences << ',' << r.letters << ',' << r.slow << ','
              << r.errors << '}';
}

// Little-endian: starts at the highest byte, at + 3, and works down to the lowest, so 01 00 00 00
// gives 1. at() throws on a file that is too short instead of reading past its end.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return v;
}

// A length byte and then the characters, not ended by a zero: 3 followed by "qq " gives "qq ". The
// cast keeps lengths above 127 from turning negative.
std::string shortText(const std::string& bytes, std::size_t at) {
    return bytes.substr(at + 1, static_cast<unsigned char>(bytes.at(at)));
}

// One record of 272 bytes for each of the 256 byte values, with no header: four 32-bit numbers,
// then 256 bytes for the length byte and up to 255 keys. The character is found by position alone,
// so j stands at 272 * 106.
std::array<CharRecord, 256> readCharFile(const std::string& bytes) {
    std::array<CharRecord, 256> records;
    for (std::size_t c = 0; c < 256; ++c) {
        const std::size_t at = 272 * c;
        records[c] = {le32(bytes, at), le32(bytes, at + 4), le32(bytes, at + 8), le32(bytes, at + 12),
                      shortText(bytes, at + 16)};
    }
    return records;
}

// A 32-bit count and then 272 bytes a word, with the text first and the numbers last, the other
// way round from the character file. Two words make 4 + 544 = 548 bytes.
std::vector<WordRecord> readWordFile(const std::string& bytes) {
    std::vector<WordRecord> words;
    const auto n = static_cast<std::int32_t>(le32(bytes, 0));
    EXPECT_EQ(bytes.size(), 4 + 272 * static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const std::size_t at = 4 + 272 * i;
        words.push_back({cp1250::toUtf8(shortText(bytes, at)),
                         static_cast<std::int32_t>(le32(bytes, at + 256)),
                         static_cast<std::int32_t>(le32(bytes, at + 260)),
                         static_cast<std::int32_t>(le32(bytes, at + 264)),
                         static_cast<std::int32_t>(le32(bytes, at + 268))});
    }
    return words;
}

// Every character of the text counted once where it was expected.
std::array<CharRecord, 256> countsOf(const std::string& utf8Text) {
    std::array<CharRecord, 256> records;
    // Converted first, so that á is one byte and one count. The cast matters for the index: a
    // negative char would become a huge one.
    for (const char ch : cp1250::fromUtf8(utf8Text))
        ++records[static_cast<unsigned char>(ch)].count;
    return records;
}

unsigned char byteOf(const char* utf8Character) {
    return static_cast<unsigned char>(cp1250::fromUtf8(utf8Character).at(0));
}

// Without the memo the list is empty, so the comparison in the test fails instead of a null
// pointer being followed. Blank lines and indentation are dropped.
QStringList verdictOf(QWidget* evaluation) {
    auto* memo = evaluation->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QStringList lines;
    if (memo)
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << line.trimmed();
    return lines;
}

QString figure(QWidget* evaluation, int edit) {
    auto* field = evaluation->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(edit));
    return field ? field->text() : QStringLiteral("?");
}

// Meant to be called from a modal window's answer: the click closes the window and so lets the
// call that opened it return.
void pressOk(QWidget* evaluation) {
    auto* ok = evaluation->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    ok->click();
}

const QString Done = QStringLiteral("Gratulujem, podarilo sa Vám dokončiť cvičenie.");
const QString NotDone = QStringLiteral("Bohužial, cvičenie sa Vám nepodarilo dokončiť,");
const QString TimeOut = QStringLiteral("pretože uplinul časový limit.");

class WholeProgramTest : public ::testing::Test {
protected:
    // The program finds its sounds through the working directory, as when
    // it is started from its folder.
    WholeProgramTest() : folder(Exercise, Line1 + "\r\n" + Line2 + "\r\n"), previousDir(QDir::currentPath()) {
        QDir::setCurrent(folder.dir());
    }
    // The program goes first, while its folder is still there and still the working directory;
    // only then is the old directory restored.
    ~WholeProgramTest() override {
        program.reset();
        QDir::setCurrent(previousDir);
    }

    // Starts the program and confirms the settings window with OK; the
    // instructions dialog is closed with Enter.
    void start() {
        program = std::make_unique<Program>(folder.dir(), folder.executable());
        program->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000))
            << "the settings window did not come up at the first paint";
        EXPECT_FALSE(p().form1.Znova1->isEnabled());
        // Queued before the click, because the click returns only when the dialog has been closed.
        // A test that expects a question ahead of this dialog queues that answer before it calls
        // start().
        answers.then([](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), QStringLiteral("OKDlg"));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        auto* ok = p().form2.findChild<QPushButton*>(QStringLiteral("Button1"));
        ASSERT_NE(ok, nullptr);
        ok->click();
        ASSERT_TRUE(answers.done()) << "a modal window did not come up";
        ASSERT_FALSE(p().form2.isVisible());
        QApplication::setActiveWindow(&p().form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p().form1));
        ASSERT_EQ(p().model.PracticeLine, cp1250::fromUtf8(Line1));
    }

    // Valid only once program has been made, by start() or by the test itself.
    Program::Parts& p() { return program->parts(); }
    TypingField* edit2() { return p().form1.Edit2; }

    // Types UTF-8 text key by key; á is the dead acute followed by a.
    void type(const std::string& utf8) {
        const QString text = QString::fromStdString(utf8);
        // Goes over UTF-16 units, in which á is one, not over its two bytes in UTF-8. Another
        // accented letter in the practice lines would need a branch of its own here.
        for (const QChar ch : text) {
            if (ch == QChar(0xE1)) {
                // A dead key carries no text of its own.
                QTest::sendKeyEvent(QTest::Press, edit2(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit2(), Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                QTest::keyClick(edit2(), 'a');
            } else {
                QTest::keyClick(edit2(), ch.toLatin1());
            }
        }
    }

    // The delay before the next keystroke, on the keystroke clock.
    void wait10msTicks(int ticks) {
        for (int i = 0; i < ticks; ++i)
            p().form1.Timer3.onTick();
    }

    int colouredLabels(Rgb colour) {
        int n = 0;
        for (int i = 0; i < FingerStrip::LabelCount; ++i)
            n += p().form1.Panel1->textColour(i) == colour;
        return n;
    }

    ProgramFolder folder;
    QString previousDir;
    ModalAnswers answers;
    std::unique_ptr<Program> program;
};

TEST_F(WholeProgramTest, ShortExerciseFromOkToTheEvaluationAndTheStatisticsFiles) {
    folder.writeSettings(settingsWithErrorPercent(5), "");
    // Left from an earlier exercise; answering the question deletes them.
    folder.writeBytes("písmená.dat", std::string(272, '\x07'));
    // One word record: the count 1 in four bytes, then 272 bytes of filling. The length 4 must be
    // given, since a string made from the literal alone would end at its first zero byte.
    folder.writeBytes("slová.dat", std::string("\x01\0\0\0", 4) + std::string(272, '\x03'));
    // Queued before start() adds the answer for the instructions dialog, so the question has to
    // come up first.
    answers.then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Vynulovať štatistiky?"));
        // Enter would give the default answer, no: yes is a deliberate click.
        box->button(QMessageBox::Yes)->click();
    });
    start();
    EXPECT_FALSE(folder.exists("písmená.dat"));
    EXPECT_FALSE(folder.exists("slová.dat"));
    TForm1& form = p().form1;
    EXPECT_EQ(form.windowTitle(), QString::fromStdString("Klepotnik - " + Exercise + ".txt"));
    EXPECT_TRUE(form.Znova1->isEnabled());
    // 5 % of 41 is 2.05, and the limit is the next whole number.
    EXPECT_EQ(p().model.ErrorLimit, 3);
    EXPECT_EQ(form.Label5->text(), QStringLiteral("41"));
    EXPECT_EQ(form.Label21->text(), QStringLiteral("0:16"));
    EXPECT_EQ(form.CGauge2->maxValue(), 41);
    EXPECT_EQ(form.CGauge3->maxValue(), 3);
    EXPECT_EQ(form.CGauge1->maxValue(), 16);
    EXPECT_TRUE(edit2()->isEnabled());
    EXPECT_EQ(form.Edit1->text(), QString::fromStdString(Line1));
    // j is expected: one finger, the right index finger, is lit.
    EXPECT_EQ(form.Panel1->textColour(7), colours::Red);
    EXPECT_EQ(colouredLabels(colours::Black), FingerStrip::LabelCount - 1);

    type("jk"); // k where f is expected
    EXPECT_EQ(edit2()->text(), QStringLiteral("jk"));
    EXPECT_EQ(form.Label7->text(), QStringLiteral("1"));
    // 41 less the two keys typed: a wrong key uses up its character too.
    EXPECT_EQ(form.Label5->text(), QStringLiteral("39"));
    EXPECT_EQ(form.CGauge2->progress(), 39);
    EXPECT_EQ(form.CGauge3->progress(), 1);
    EXPECT_EQ(form.CGauge3->backColor(), QColor(Qt::yellow));
    // A mark stands one above the character's place in the line: the second character has mark 3,
    // and further down the fourth has 5 and the eighth 9.
    EXPECT_EQ(p().model.LineMarks[3], MarkError);
    EXPECT_EQ(p().engine.shownMark(3), MarkError);
    EXPECT_EQ(p().model.CaretPos, 3);
    EXPECT_TRUE(form.Timer1.isRunning());

    type(" fj jf f");
    // á is next, on a key of its own in the number row.
    EXPECT_EQ(colouredLabels(colours::Red), 1);
    EXPECT_EQ(colouredLabels(colours::Black), FingerStrip::LabelCount - 1);
    EXPECT_EQ(form.Panel1->textColour(7), colours::Black);
    type("á");
    EXPECT_EQ(edit2()->text(), QString::fromStdString("jk fj jf fá"));
    // Still one error: the dead key by itself is not judged as a character.
    EXPECT_EQ(form.Label7->text(), QStringLiteral("1"));
    form.Timer1.onTick();
    EXPECT_EQ(form.Label21->text(), QStringLiteral("0:15"));
    EXPECT_EQ(form.Label6->text(), QString::number(p().model.CurrentSpeed));
    EXPECT_GT(p().model.CurrentSpeed, 600);
    type(" fj");
    // The line was finished: the second one is up, marks gone.
    EXPECT_EQ(form.Edit1->text(), QString::fromStdString(Line2));
    EXPECT_EQ(edit2()->text(), QString());
    EXPECT_EQ(p().engine.shownMark(3), MarkNone);
    // The caret counts from 1, so this is the start of an empty line; after the first two keys it
    // stood at 3.
    EXPECT_EQ(p().model.CaretPos, 1);

    type("ff ");
    wait10msTicks(50); // 500 ms: more than half of the 825 ms scale
    type("j");
    EXPECT_EQ(p().engine.shownMark(5), MarkSlow);
    EXPECT_EQ(form.CGauge5->barColor(), QColor(Qt::red));
    type("j fa"); // a where á is expected
    EXPECT_EQ(form.CGauge3->progress(), 2);
    EXPECT_EQ(form.CGauge3->backColor(), QColor(Qt::red));

    int evaluations = 0;
    // Must be queued before the last keys: the window opens inside the type() call that finishes
    // the line and holds it there until the answer presses OK.
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(modal->objectName(), QStringLiteral("Form3"));
        // The finished line is still shown with its marks.
        EXPECT_EQ(form.Edit1->text(), QString::fromStdString(Line2));
        EXPECT_EQ(p().engine.shownMark(5), MarkSlow);
        EXPECT_EQ(p().engine.shownMark(9), MarkError);
        EXPECT_EQ(form.Label5->text(), QStringLiteral("0"));
        EXPECT_EQ(form.Label7->text(), QStringLiteral("2"));
        EXPECT_EQ(form.CGauge2->progress(), 0);
        EXPECT_EQ(colouredLabels(colours::Black), FingerStrip::LabelCount);
        EXPECT_FALSE(form.Timer1.isRunning());
        EXPECT_FALSE(form.Timer3.isRunning());
        EXPECT_EQ(verdictOf(modal),
                  (QStringList{Done, QStringLiteral("Zostala Vám dokonca viac ako štvrtina času."),
                               QStringLiteral("Môžete si nastaviť viac úderov za minútu."),
                               QStringLiteral("Aj vaša chybovosť sa zlepšila."),
                               QStringLiteral("Môžete si nastaviť menší limit chýb.")}));
        // Percentages are cut, not rounded: 2 errors in 41 characters are 4.9 and show as 4, and
        // 15 of 16 seconds left are 93.75 and show as 93.
        const std::vector<std::pair<int, QString>> figures = {
            {10, "160"}, {11, QString::number(p().model.CurrentSpeed)},
            {12, "1"},   {7, "5"},
            {8, "4"},    {9, "2"},
            {1, "93"},   {2, "16"},
            {3, "15"},   {4, "100"},
            {5, "41"},   {6, "41"}};
        for (const auto& [edit, value] : figures)
            EXPECT_EQ(figure(modal, edit), value) << "Edit" << edit;
        auto* overall = modal->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        ASSERT_NE(overall, nullptr);
        EXPECT_TRUE(overall->isEnabled());
        pressOk(modal);
    });
    type(" jf fj ffjj jjff jf");
    // Covers the checks in the answer too: had no window come up, none of them would have run.
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_FALSE(edit2()->isEnabled());
    // Closed: the first line is shown again, typing stays off until a restart.
    EXPECT_EQ(form.Edit1->text(), QString::fromStdString(Line1));
    EXPECT_EQ(p().engine.shownMark(9), MarkNone);

    const std::string chars = folder.readBytes("písmená.dat");
    ASSERT_EQ(chars.size(), 69632u);
    // The lines are joined without a separator, as the line end is not typed and gets no count.
    std::array<CharRecord, 256> expected = countsOf(Line1 + Line2);
    expected[byteOf("f")].errors = 1;
    // Filed under the character that was expected, with the key that was hit instead.
    expected[byteOf("f")].wrongKeys = "k";
    expected[byteOf("á")].errors = 1;
    expected[byteOf("á")].wrongKeys = "a";
    expected[byteOf("j")].slow = 1;
    // The 50 ticks of 10 ms before the first j of "jj".
    expected[byteOf("j")].delay = 500;
    const std::array<CharRecord, 256> stored = readCharFile(chars);
    for (std::size_t c = 0; c < 256; ++c)
        EXPECT_EQ(stored[c], expected[c]) << "character " << c;

    // The end of a line does not end a word: fj from the first line and ff from the second make
    // "fjff ". The last jf of a finished exercise counts as "jf " though no space follows, which
    // makes four: two in each line. Words stand in the order in which they first came up.
    const std::vector<WordRecord> words = {{"jf ", 4, 2, 0, 1},   {"fj ", 2, 2, 0, 0}, {"fá ", 2, 2, 0, 1},
                                           {"fjff ", 1, 4, 0, 0}, {"jj ", 1, 2, 1, 0}, {"ffjj ", 1, 4, 0, 0},
                                           {"jjff ", 1, 4, 0, 0}};
    EXPECT_EQ(readWordFile(folder.readBytes("slová.dat")), words);
}

TEST_F(WholeProgramTest, ErrorLimitEndsTheExerciseAtItsThirdError) {
    // Naming the same exercise here keeps the statistics question away, so start() gets by with
    // its own answer.
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    EXPECT_EQ(answers.answered(), 1) << "no statistics question for the same exercise";
    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal),
                  (QStringList{NotDone, QStringLiteral("pretože počet chýb dosiahol stanovený limit.")}));
        EXPECT_EQ(figure(modal, 9), QStringLiteral("3"));
        EXPECT_EQ(figure(modal, 6), QStringLiteral("4"));
        pressOk(modal);
    });
    type("jxxx"); // three errors on the second to fourth character
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(p().form1.Label7->text(), QStringLiteral("3"));
    EXPECT_EQ(p().form1.CGauge3->progress(), 3);
    EXPECT_FALSE(p().model.TypingEnabled);
    EXPECT_FALSE(edit2()->isEnabled());
    EXPECT_FALSE(p().form1.Timer1.isRunning());
    type("f");
    EXPECT_EQ(p().model.KeystrokeCount, 4) << "a key after the end counted";

    const std::array<CharRecord, 256> stored = readCharFile(folder.readBytes("písmená.dat"));
    EXPECT_EQ(stored[byteOf("j")], (CharRecord{1, 0, 0, 0, ""}));
    EXPECT_EQ(stored[byteOf("f")], (CharRecord{2, 2, 0, 0, "xx"}));
    // The x hit for the space is an error of the space. Among the words it goes to the one that
    // follows, so "jf " has 1 error and "f" has 2, three in all.
    EXPECT_EQ(stored[byteOf(" ")], (CharRecord{1, 1, 0, 0, "x"}));
    // The word begun after the space stays unfinished, without its space.
    EXPECT_EQ(readWordFile(folder.readBytes("slová.dat")),
              (std::vector<WordRecord>{{"jf ", 1, 2, 0, 1}, {"f", 1, 1, 0, 2}}));
}

TEST_F(WholeProgramTest, TimeLimitEndsTheExerciseWhenTheClockRunsOut) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    start();
    type("jf");
    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal), (QStringList{NotDone, TimeOut}));
        EXPECT_EQ(figure(modal, 1), QStringLiteral("0"));
        EXPECT_EQ(figure(modal, 3), QStringLiteral("0"));
        pressOk(modal);
    });
    // The sixteenth tick brings the clock to 0:00 with the exercise still on; it takes one more
    // tick to end it.
    for (int second = 1; second <= 16; ++second) {
        p().form1.Timer1.onTick();
        ASSERT_EQ(evaluations, 0) << "ended after " << second << " s";
    }
    EXPECT_EQ(p().form1.Label21->text(), QStringLiteral("0:00"));
    EXPECT_EQ(p().form1.CGauge1->progress(), 0);
    p().form1.Timer1.onTick();
    EXPECT_EQ(evaluations, 1);
    EXPECT_FALSE(p().model.TypingEnabled);
    EXPECT_FALSE(p().form1.Timer1.isRunning());
    EXPECT_EQ(readCharFile(folder.readBytes("písmená.dat"))[byteOf("j")], (CharRecord{1, 0, 0, 0, ""}));
    // Cut off by the clock, the word is stored without a space, unlike the last word of a finished
    // exercise.
    EXPECT_EQ(readWordFile(folder.readBytes("slová.dat")), (std::vector<WordRecord>{{"jf", 1, 2, 0, 0}}));
}

TEST_F(WholeProgramTest, RestartPauseAndInterimEvaluationFromTheKeyboard) {
    folder.writeSettings(settingsWithErrorPercent(5), Exercise + ".txt");
    // Totals of earlier exercises.
    std::string chars(69632, '\0');
    // The lowest byte of the count in the record of q, so q starts with a count of 9.
    chars[272 * 'q'] = 9;
    std::string words = std::string("\x01\0\0\0", 4) + std::string(272, '\0');
    // The length byte of the first word, right behind the four bytes of the count; its three
    // characters follow from 5.
    words[4] = 3;
    words.replace(5, 3, "qq ");
    folder.writeBytes("písmená.dat", chars);
    folder.writeBytes("slová.dat", words);
    start();
    TForm1& form = p().form1;

    // Two errors, one below the limit of 3, so the exercise is still running when F2 restarts it.
    type("jkx");
    EXPECT_EQ(form.Label7->text(), QStringLiteral("2"));
    QTest::keyClick(edit2(), Qt::Key_F2);
    EXPECT_EQ(form.Label7->text(), QStringLiteral("0"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("41"));
    EXPECT_EQ(form.CGauge3->progress(), 0);
    EXPECT_EQ(edit2()->text(), QString());
    EXPECT_EQ(p().engine.shownMark(3), MarkNone);
    EXPECT_FALSE(form.Timer1.isRunning());
    EXPECT_EQ(p().model.CharErrors[byteOf("f")], 0u);

    type("jf");
    EXPECT_TRUE(form.Timer1.isRunning());
    QTest::keyClick(edit2(), Qt::Key_F3);
    EXPECT_TRUE(form.Label22->isVisible());
    EXPECT_EQ(form.Label22->text(), QStringLiteral("Pauza !!!"));
    EXPECT_FALSE(form.Timer1.isRunning());
    EXPECT_FALSE(form.Timer3.isRunning());
    // The key that ends the pause is typed as well: the evaluation below counts three characters,
    // j, f and this space.
    type(" ");
    EXPECT_FALSE(form.Label22->isVisible());
    EXPECT_TRUE(form.Timer1.isRunning());

    int evaluations = 0;
    answers.then([&](QWidget* modal) {
        ++evaluations;
        EXPECT_EQ(verdictOf(modal).value(0), NotDone);
        EXPECT_EQ(figure(modal, 6), QStringLiteral("3"));
        auto* overall = modal->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
        ASSERT_NE(overall, nullptr);
        EXPECT_FALSE(overall->isEnabled());
        pressOk(modal);
    });
    QTest::keyClick(edit2(), Qt::Key_F10);
    EXPECT_EQ(evaluations, 1);
    EXPECT_TRUE(form.Label22->isVisible());
    EXPECT_FALSE(form.Timer1.isRunning());
    // Compared byte by byte with what was written before the start: an interim evaluation leaves
    // both files as they were.
    EXPECT_EQ(folder.readBytes("písmená.dat"), chars);
    EXPECT_EQ(folder.readBytes("slová.dat"), words);
    // The exercise goes on where it was.
    EXPECT_TRUE(edit2()->isEnabled());
    type("f");
    EXPECT_EQ(edit2()->text(), QStringLiteral("jf f"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("37"));
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(WholeProgramTest, ClosingTheSettingsWindowBeforeTheFirstStartEndsTheProgram) {
    // start() is not used here, because it would confirm the settings window with OK.
    program = std::make_unique<Program>(folder.dir(), folder.executable());
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p().form2.isVisible(); }, 5000));
    p().form2.close();
    EXPECT_FALSE(p().form2.isVisible());
    EXPECT_FALSE(p().form1.isVisible());
    // Lets the event loop run, so that a settings window shown again by a later event would be
    // caught.
    QTest::qWait(50);
    EXPECT_FALSE(p().form2.isVisible()) << "the settings window came back";
}

} // namespace

// Started from a folder without exercises (a terminal in the home folder, a
// link on the desktop), the program works in its own folder; started in a
// folder that has them, it works there, as the launchers start it.
TEST(WorkingFolder, TheProgramsOwnFolderWhenTheStartingOneHasNoExercises) {
    QTemporaryDir program, elsewhere, withExercises;
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Cvičenia")));
    ASSERT_TRUE(QDir(withExercises.path()).mkdir(QStringLiteral("Cvičenia")));
    // The first argument is the folder the program was started in, the second the program's own;
    // the starting one wins when it has the exercises.
    EXPECT_EQ(workingFolder(elsewhere.path(), program.path()), program.path());
    EXPECT_EQ(workingFolder(withExercises.path(), program.path()), withExercises.path());
    QTemporaryDir bare;
    EXPECT_EQ(workingFolder(elsewhere.path(), bare.path()), elsewhere.path())
        << "nowhere better to look: the starting folder, whose message names it";
}
