#include "practice/practice_engine.h"
#include "practice/user_error.h"
#include "practice/virtual_keys.h"

namespace {

constexpr char ChBackspace = 8;
constexpr char ChEnter = 13;

} // namespace

void PracticeEngine::Edit2KeyDown(std::uint16_t& key) {
    ExerciseModel& m = model_;
    // The typed line only grows: editing keys never reach the field.
    if (key == vk::Back || key == vk::Delete)
        key = 0;
    if (settings_.KeySoundOn() && key != vk::Shift && key != vk::Control && key != vk::Menu) {
        sounds_.playKeystroke();
        m.KeyDownFlash = true;
        Edit1Change();
    }
    if (!Timer1.isRunning() && m.RemainingSeconds > 0 && m.RemainingChars > 0) {
        Timer3.start();
        Timer1.start();
        if (settings_.MetronomeOn() && !Timer2.isRunning()) {
            Timer2.start();
            SoundBeat();
        }
        Label22Visible = false;
    }
}

// A keystroke past the end of the practice line (only an empty line, of a
// text without characters) is refused with a range error. By then its
// key-down has run and the word list has been begun with an empty record when
// it was empty; nothing is counted and the character does not land.
void PracticeEngine::Edit2KeyPress(char& ch) {
    ExerciseModel& m = model_;
    if (ch == ChBackspace) {
        ch = 0;
        return;
    }
    if (ch == ChEnter)
        return;
    if (m.WordList.empty())
        m.StartWordList();

    const std::size_t column = m.TypedLine.size() + 1;
    if (column > m.PracticeLine.size())
        throw UserError::rangeCheck();
    const char e = m.PracticeLine[column - 1];
    const auto ei = static_cast<unsigned char>(e);

    if (e == ' ') {
        if (m.CurrentWord() && !m.CurrentWord()->word.empty())
            m.FinishWord(' ');
    } else {
        m.AddLetter(e);
    }

    CGauge5.setProgress(m.DelayScale - m.TicksSinceKey);
    m.CharCount[ei] += 1;
    m.CharDelay[ei] += static_cast<std::uint32_t>(m.TicksSinceKey);
    m.TicksSinceKey = 0;

    setRemainingChars(m.RemainingChars - 1);
    showNumber(Label5, m.RemainingChars);
    m.KeystrokeCount += 1;
    m.CaretPos += 1;

    if (!lastKeystrokeSlow()) {
        CGauge5.foreColor = colours::Lime;
    } else {
        CGauge5.foreColor = colours::Red;
        setMark(m.CaretPos, MarkSlow);
        m.CharSlow[ei] += 1;
        if (sslova* w = m.CurrentWord())
            w->slow += 1;
        m.SlowCount += 1;
    }
    Edit1Change();
}

void PracticeEngine::Edit2Change() {
    ExerciseModel& m = model_;
    if (!m.TypedLine.empty()) {
        const std::size_t n = m.TypedLine.size();
        if (n > m.PracticeLine.size())
            throw UserError::rangeCheck();
        const char t = m.TypedLine.back();
        const char e = m.PracticeLine[n - 1];
        if (t != e) {
            const auto ei = static_cast<unsigned char>(e);
            m.CharErrors[ei] += 1;
            m.CharWrongKeys[ei].append(t);
            if (settings_.ErrorSoundOn())
                sounds_.playError();
            if (sslova* w = m.CurrentWord())
                w->errors += 1;
            m.ErrorCount += 1;
            // Kept under the typed column like every other mark, also on the
            // last column, where the refresh has already set the caret back.
            setMark(static_cast<std::int32_t>(n) + 1, lastKeystrokeSlow() ? MarkSlowError : MarkError);
            showNumber(Label7, m.ErrorCount);
            if (settings_.ErrorLimitOn()) {
                m.LimitErrors = CGauge3.setProgress(m.LimitErrors + 1);
                if (m.LimitErrors == m.ErrorLimit / 2)
                    CGauge3.backColor = colours::Yellow;
                if (m.LimitErrors == (3 * m.ErrorLimit) / 4)
                    CGauge3.backColor = colours::Red;
                if (m.LimitErrors == m.ErrorLimit) {
                    m.TypingEnabled = false;
                    Timer3.stop();
                    Timer1.stop();
                    Timer2.stop();
                    m.LastEnd = ExerciseEnd::ErrorLimit;
                    window_.showEvaluation();
                    return;
                }
            }
        }
    }

    if (m.TypedLine.size() == m.PracticeLine.size()) {
        m.LineIndex += 1;
        redrawMarks();
        // Runs this handling once more with the finished line still shown:
        // after the last line the exercise ends there.
        emptyTypedLine();
        setPracticeLine(lineAt(m.LineIndex));
        m.CaretPos = 1;
        m.LineMarks.fill(MarkNone);
        redrawMarks();
    }

    if (m.LineIndex == lineCount()) {
        m.FinishLastWord();
        Timer3.stop();
        Timer1.stop();
        Timer2.stop();
        window_.resetFingerLabels();
        m.TypingEnabled = false;
        m.LineIndex = 0;
        m.LastEnd = ExerciseEnd::EndOfText;
        window_.showEvaluation();
    }
}

void PracticeEngine::typeCharacter(std::uint16_t key, char ch) {
    if (!model_.TypingEnabled)
        return;
    Edit2KeyDown(key);
    if (ch == 0)
        return;
    Edit2KeyPress(ch);
    if (ch == 0 || ch == ChEnter)
        return;
    model_.TypedLine.push_back(ch);
    Edit2Change();
}
