#include "settings_storage.h"

#include "cp1250.h"
#include "exercise_settings.h"
#include "keyboard_layouts.h"
#include "settings_file.h"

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
    std::string limitOn = cp1250::fromUtf8("Nastavený");
    std::string file = cp1250::fromUtf8("Súbor");
    std::string fromTop = cp1250::fromUtf8("Číslo z hora");
    std::string ownFile = cp1250::fromUtf8("Iný súbor");
    std::string fileName = cp1250::fromUtf8("Meno súboru");
};

const Names& names() {
    static const Names n;
    return n;
}

} // namespace

void loadSettings(const SettingsFile& file, ExerciseSettings& s, std::int32_t exerciseCount) {
    const Names& n = names();
    s.KeyboardIndex = keyboardChoice(file.readInteger(n.keyboard, n.keyboardKey, 0));
    s.KeySoundOn = file.readBool(n.sounds, n.keySound, true);
    s.ErrorSoundOn = file.readBool(n.sounds, n.errorSound, true);
    s.MetronomeOn = file.readBool(n.sounds, n.metronome, false);
    s.TimeLimitOn = file.readBool(n.timeLimit, n.limitOn, true);
    s.StrokesPerMinute.setText(file.readString(n.timeLimit, n.strokes, "160"));
    s.ErrorLimitOn = file.readBool(n.errorLimit, n.limitOn, true);
    s.ErrorPercent.setText(file.readString(n.errorLimit, n.percent, "2"));
    const std::int32_t position = file.readInteger(n.file, n.fromTop, 0);
    s.FileIndex = position >= 0 && position < exerciseCount ? position : -1;
    s.OwnFileOn = file.readBool(n.file, n.ownFile, false);
    if (s.OwnFileOn)
        s.OwnFileName = file.readString(n.file, n.fileName, "");
    s.LastFileName = file.readString(n.file, n.fileName, "");
}

void saveSettings(SettingsFile& file, const ExerciseSettings& s) {
    const Names& n = names();
    file.writeInteger(n.keyboard, n.keyboardKey, s.KeyboardIndex);
    file.writeBool(n.sounds, n.keySound, s.KeySoundOn);
    file.writeBool(n.sounds, n.errorSound, s.ErrorSoundOn);
    file.writeBool(n.sounds, n.metronome, s.MetronomeOn);
    file.writeBool(n.timeLimit, n.limitOn, s.TimeLimitOn);
    file.writeString(n.timeLimit, n.strokes, s.StrokesPerMinute.text());
    file.writeBool(n.errorLimit, n.limitOn, s.ErrorLimitOn);
    file.writeString(n.errorLimit, n.percent, s.ErrorPercent.text());
    file.writeInteger(n.file, n.fromTop, s.FileIndex);
    file.writeBool(n.file, n.ownFile, s.OwnFileOn);
    file.commit();
}

void saveFileName(SettingsFile& file, const std::string& fileName) {
    file.writeString(names().file, names().fileName, fileName);
    file.commit();
}
