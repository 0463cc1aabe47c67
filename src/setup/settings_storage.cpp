/*
 * Carries the settings between an ExerciseSettings and the named entries of a settings file.
 * Loading goes through a reader that puts a default in place of an unusable value and gathers a
 * message about it, so one bad entry does not stop the rest from being read. Saving writes the
 * entries in a fixed sequence and commits them together at the end. Both directions take section
 * and key names from one shared table, so what is written is found again under the same name.
 */
#include "setup/settings_storage.h"

#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/exercise_settings.h"
#include "setup/keyboard_layouts.h"
#include "setup/number_text.h"
#include "setup/settings_file.h"

namespace fs = std::filesystem;

namespace {

// Section and key names as the file holds them (Windows-1250).
struct Names {
    std::string keyboard = cp1250::fromUtf8("Klávesnica");
    std::string keyboardKey = "QWERTZ QWERTY";
    std::string sounds = "Zvuky";
    std::string keySound = cp1250::fromUtf8("Pri stlačení");
    std::string errorSound = "Pri chybe";
    std::string metronome = "Metronom";
    std::string timeLimit = cp1250::fromUtf8("Časový limit");
    std::string strokes = cp1250::fromUtf8("Úderov za min.");
    std::string errorLimit = cp1250::fromUtf8("Limit chýb");
    std::string percent = cp1250::fromUtf8("Počet chýb v %");
    // This key stands in both the time limit and the error limit section; the section alone tells
    // the two entries apart.
    std::string limitOn = cp1250::fromUtf8("Nastavený");
    std::string file = cp1250::fromUtf8("Súbor");
    std::string fromTop = cp1250::fromUtf8("Číslo z hora");
    std::string ownFile = cp1250::fromUtf8("Iný súbor");
    std::string fileName = cp1250::fromUtf8("Meno súboru");
};

// The table is built at the first call and shared afterwards, so the conversions to Windows-1250
// run once.
const Names& names() {
    static const Names n;
    return n;
}

// Reads entries and collects what is wrong with them: a value that cannot
// be used gives its default, and the user is told which key of which file.
class CheckedReader {
public:
    explicit CheckedReader(const SettingsFile& file) : file_(file) {}

    // A valid integer that `usable` accepts, else `fallback`.
    std::int32_t integer(const std::string& section, const std::string& key, std::int32_t fallback,
                         bool (*usable)(std::int32_t) = nullptr) {
        const auto text = file_.value(section, key);
        // A missing entry gives the default silently; only an entry that is there and cannot be
        // used is reported.
        if (!text)
            return fallback;
        const auto value = parseIniInteger(*text);
        // A null `usable` accepts whatever integer was parsed.
        if (value && (!usable || usable(*value)))
            return *value;
        bad(section, key, *text, std::to_string(fallback));
        return fallback;
    }
    bool boolean(const std::string& section, const std::string& key, bool fallback) {
        // A nonzero number counts as true. The default passes through as 1 or 0, which is also how
        // a notice shows it.
        return integer(section, key, fallback ? 1 : 0) != 0;
    }
    // A text that `usable` accepts, else `fallback`.
    std::string text(const std::string& section, const std::string& key, const std::string& fallback,
                     bool (*usable)(const std::string&)) {
        auto value = file_.value(section, key);
        if (!value)
            return fallback;
        if (usable(*value))
            return *value;
        bad(section, key, *value, fallback);
        return fallback;
    }

    std::string notice() const { return notice_; }

private:
    void bad(const std::string& section, const std::string& key, const std::string& value,
             const std::string& fallback) {
        // The line break goes between messages, so a single one has none at its end.
        if (!notice_.empty())
            notice_ += '\n';
        std::error_code ec;
        // With the error code given, a failing fs::absolute returns an empty path instead of
        // throwing, and the message is still made.
        notice_ +=
            messages::settingsValueBad(fs::absolute(file_.path(), ec).string(), cp1250::toUtf8(section),
                                       cp1250::toUtf8(key), cp1250::toUtf8(value), cp1250::toUtf8(fallback));
    }

    // Held by reference: the file has to outlive the reader.
    const SettingsFile& file_;
    std::string notice_;
};

// Strokes per minute the limits can be computed from: from 1 up to a
// million (a speed above the display's pace only makes the metronome wait).
bool usableStrokes(const std::string& text) {
    try {
        const long double strokes = parseDecimalNumber(text);
        // Both ends count as usable: 1 and 1000000 pass, 0 and 1000001 do not.
        return strokes >= 1 && strokes <= 1000000;
    } catch (const UserError&) {
        return false;
    }
}

bool usablePercent(const std::string& text) {
    const auto percent = parseInteger(text);
    return percent && *percent >= 0;
}

bool notNegative(std::int32_t value) {
    return value >= 0;
}

} // namespace

std::string loadSettings(const SettingsFile& file, ExerciseSettings& s, std::int32_t exerciseCount) {
    const Names& n = names();
    CheckedReader read(file);
    s.KeyboardIndex = keyboardChoice(read.integer(n.keyboard, n.keyboardKey, 0, notNegative));
    s.KeySoundOn = read.boolean(n.sounds, n.keySound, true);
    s.ErrorSoundOn = read.boolean(n.sounds, n.errorSound, true);
    s.MetronomeOn = read.boolean(n.sounds, n.metronome, false);
    s.TimeLimitOn = read.boolean(n.timeLimit, n.limitOn, true);
    s.StrokesPerMinute.setText(read.text(n.timeLimit, n.strokes, "160", usableStrokes));
    s.ErrorLimitOn = read.boolean(n.errorLimit, n.limitOn, true);
    s.ErrorPercent.setText(read.text(n.errorLimit, n.percent, "2", usablePercent));
    // No range check is passed, because -1 is what saveSettings writes while nothing is selected
    // and must not raise a notice. With 12 exercises a stored 11 is kept, and 12 becomes -1.
    const std::int32_t position = read.integer(n.file, n.fromTop, 0);
    s.FileIndex = position >= 0 && position < exerciseCount ? position : -1;
    s.OwnFileOn = read.boolean(n.file, n.ownFile, false);
    // Without the own file set, OwnFileName keeps what it held before the call.
    if (s.OwnFileOn)
        s.OwnFileName = cp1250::Text(file.readString(n.file, n.fileName, ""));
    s.LastFileName = cp1250::Text(file.readString(n.file, n.fileName, ""));
    // A fault in reading the file is reported instead of the single values' notices, which are
    // dropped here.
    if (file.readFault() != FileFault::None) {
        std::error_code ec;
        return messages::settingsUnreadable(fs::absolute(file.path(), ec).string(), file.readFault());
    }
    return read.notice();
}

void saveSettings(SettingsFile& file, const ExerciseSettings& s) {
    const Names& n = names();
    file.writeInteger(n.keyboard, n.keyboardKey, s.KeyboardIndex);
    file.writeBool(n.sounds, n.keySound, s.KeySoundOn);
    file.writeBool(n.sounds, n.errorSound, s.ErrorSoundOn);
    file.writeBool(n.sounds, n.metronome, s.MetronomeOn);
    file.writeBool(n.timeLimit, n.limitOn, s.TimeLimitOn);
    // The text is stored as the field holds it; usableStrokes judges it at the next loading.
    file.writeString(n.timeLimit, n.strokes, s.StrokesPerMinute.text());
    file.writeBool(n.errorLimit, n.limitOn, s.ErrorLimitOn);
    file.writeString(n.errorLimit, n.percent, s.ErrorPercent.text());
    file.writeInteger(n.file, n.fromTop, s.FileIndex);
    file.writeBool(n.file, n.ownFile, s.OwnFileOn);
    file.commit();
}

void saveFileName(SettingsFile& file, const cp1250::Text& fileName) {
    file.writeString(names().file, names().fileName, fileName.bytes());
    file.commit();
}
