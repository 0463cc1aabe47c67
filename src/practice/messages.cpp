/*
 * Puts together the Slovak sentences shown when something fails; a function takes the path, fault
 * or value and returns a new string, and no state is kept between calls. Where the cause matters,
 * a switch on the FileFault picks the wording. Two private helpers give the cause as the tail of a
 * sentence, so the public functions write the beginning, a colon, the tail and perhaps a further
 * sentence. Values read from files or typed in go through one quoting helper, while paths are
 * inserted bare.
 */
#include "practice/messages.h"

#include "practice/cp1250.h"

namespace messages {

namespace {

// Puts the text unchanged between the Slovak opening (low) and closing (high) quotation marks. An
// empty text still gives the pair of quotes, so the reader sees that the value was empty.
std::string quoted(const std::string& text) {
    return "\u201E" + text + "\u201C";
}

// Why a read failed, as the end of a sentence.
std::string readReason(FileFault fault) {
    // Each tail starts in lower case and ends with a full stop: the caller puts a colon and a
    // space before it, and starts whatever follows with a space.
    switch (fault) {
    case FileFault::Missing:
        return "súbor sa nenašiel.";
    case FileFault::NotAFile:
        return "na jeho mieste je priečinok, rúra alebo zariadenie, nie súbor.";
    case FileFault::NoPermission:
        return "program nemá právo ho čítať.";
    case FileFault::TooLarge:
        return "súbor je príliš veľký.";
    // Faults that only make sense for writing, such as DiskFull or ReadOnly, end here too, so
    // every value yields a complete sentence.
    default:
        return "súbor sa nedá prečítať.";
    }
}

// Why a write failed, with what to do about it.
std::string writeReason(FileFault fault) {
    // The tails follow the same form as those for reading, but go on with advice, so one may hold
    // several sentences. Text added after it has to begin with a space and read well after that
    // advice.
    switch (fault) {
    case FileFault::NotAFile:
        return "na jeho mieste je priečinok alebo niečo iné, čo nie je súbor. Premiestnite to alebo "
               "premenujte.";
    case FileFault::NoPermission:
        return "program nemá právo zapisovať do súboru alebo do jeho priečinka. Povoľte zápis, alebo "
               "spustite program z priečinka, do ktorého môžete zapisovať.";
    case FileFault::ReadOnly:
        return "súbor alebo disk je len na čítanie. Ak doň má program zapisovať, zrušte príznak len na "
               "čítanie.";
    case FileFault::DiskFull:
        return "disk je plný. Uvoľnite na ňom miesto a skúste to znova.";
    case FileFault::TooLarge:
        return "súbor by bol väčší, ako systém programu dovoľuje zapísať. Zrušte obmedzenie veľkosti "
               "súborov a skúste to znova.";
    // For a write, Missing is worded as a missing folder, not a missing file as it is for a read.
    case FileFault::Missing:
        return "jeho priečinok neexistuje. Vytvorte ho, alebo program nainštalujte znova.";
    default:
        return "zápis zlyhal. Skontrolujte disk a skúste to znova.";
    }
}

} // namespace

std::string cannotOpen(const std::string& path, FileFault fault) {
    // The cases are spelled out here instead of using readReason, because that one gives the cause
    // alone and this message also says what to do about it.
    switch (fault) {
    case FileFault::Missing:
        return "Súbor " + path +
               " sa nenašiel. Skontrolujte, či je na svojom mieste, alebo program "
               "nainštalujte znova.";
    case FileFault::NotAFile:
        return "Súbor " + path +
               " sa nedá otvoriť: na jeho mieste je priečinok, rúra alebo zariadenie. "
               "Dajte na jeho miesto správny súbor.";
    case FileFault::NoPermission:
        return "Súbor " + path +
               " sa nedá otvoriť: program nemá právo ho čítať. Povoľte čítanie súboru "
               "a jeho priečinka.";
    case FileFault::TooLarge:
        return "Súbor " + path + " je príliš veľký na to, aby ho program načítal.";
    default:
        return "Súbor " + path + " sa nedá prečítať. Skontrolujte disk a súbor.";
    }
}

std::string cannotWrite(const std::string& path, FileFault fault) {
    return "Do súboru " + path + " sa nedá zapisovať: " + writeReason(fault);
}

// Differs from writeReason mainly in leaving out "skúste to znova": for a full disk, a file too
// large and the default the user is not told to repeat anything, since the next result brings a
// new attempt.
std::string historyWriteReason(FileFault fault) {
    switch (fault) {
    case FileFault::ReadOnly:
        return "súbor alebo disk je len na čítanie. Ak sa doň majú výsledky ukladať, zrušte mu príznak len "
               "na "
               "čítanie.";
    case FileFault::DiskFull:
        return "na disku nie je miesto. Zmažte z neho, čo už nepotrebujete.";
    case FileFault::TooLarge:
        return "súbor by bol väčší, ako systém programu dovoľuje zapísať. Zrušte obmedzenie veľkosti "
               "súborov.";
    // These three texts of writeReason ask for no repeated attempt, so they are shared. If one of
    // them is reworded there, it must still fit here.
    case FileFault::NotAFile:
    case FileFault::NoPermission:
    case FileFault::Missing:
        return writeReason(fault);
    default:
        return "zápis zlyhal. Skontrolujte disk.";
    }
}

std::string resultCount(std::size_t results) {
    // Slovak has three forms: one for 1, one for 2 to 4, and one for 0 and for 5 upwards. The
    // whole number is tested, not its last digit, so 22 gives "22 výsledkov" and 0 gives "0
    // výsledkov".
    const char* noun = results == 1 ? "výsledok" : results >= 2 && results <= 4 ? "výsledky" : "výsledkov";
    return std::to_string(results) + ' ' + noun;
}

// Ends in a yes/no question, so it has to be shown with those two answers. The word "cvičení"
// after the count fits all three noun forms that resultCount can return.
std::string historyWaitingAtEnd(const std::string& path, std::size_t results) {
    return "Do histórie výsledkov " + path + " sa stále nedá zapisovať, a " + resultCount(results) +
           " cvičení v nej ešte chýba. Ak program teraz skončí, stratia sa. Ak príčinu odstránite, môžete to "
           "skúsiť znova.\n\nSkúsiť zapísať znova?";
}

std::string historyNotExported(const std::string& path, FileFault fault) {
    // Missing gets its own short reason: the advice in writeReason, to create the folder or
    // install the program again, does not suit a target the user chose. The closing sentence
    // offers another folder instead.
    const std::string reason =
        fault == FileFault::Missing ? "jeho priečinok neexistuje." : writeReason(fault);
    return "Históriu výsledkov sa nepodarilo uložiť do súboru " + path + ": " + reason +
           " Históriu môžete uložiť aj do iného priečinka.";
}

// The last sentence promises that the file is as it was, so this text fits only a save that left
// the old content in place.
std::string statisticsNotSaved(const std::string& path, FileFault fault) {
    return "Nepodarilo sa uložiť štatistiky do súboru " + path + ": " + writeReason(fault) +
           " Súbor zostal taký, aký bol.";
}

std::string statisticsReadOnly(const std::string& path) {
    return "Súbor so štatistikami " + path +
           " je len na čítanie, preto doň program štatistiky neuložil a súbor zostal nezmenený. Ak sa doň "
           "majú ukladať, zrušte mu príznak len na čítanie.";
}

// Tells the user that nothing will be written to the file; the caller has to hold back later saves
// for that to be true.
std::string statisticsUnreadable(const std::string& path) {
    return "Súbor so štatistikami " + path +
           " sa nedá prečítať. Celkové štatistiky sú bez neho a program doň nič nezapíše, aby sa jeho obsah "
           "nestratil. Skontrolujte, či má program právo tento súbor čítať.";
}

// Announces a copy under `copyPath` that is kept before statistics are saved, so the caller must
// make it under that very name before it writes the file.
std::string statisticsDamaged(const std::string& path, const std::string& copyPath) {
    return "Súbor so štatistikami " + path +
           " je poškodený: načítali sa z neho iba celé záznamy. Pred uložením štatistík sa pôvodný súbor "
           "uchová ako " +
           copyPath + ".";
}

// Speaks of "the cause" without naming it, so it has to come after a message that does. It has no
// leading space or line break; whoever joins the two adds one. The text explains the answer "Nie",
// which the dialog must therefore offer.
std::string retrySave() {
    return "Ak príčinu odstránite, môžete to skúsiť znova. Ak odpoviete Nie, výsledky tohto cvičenia sa do "
           "celkových štatistík nezapíšu.\n\nSkúsiť uložiť znova?";
}

std::string ownFileNotThere(const std::string& path, FileFault fault) {
    // Tested before the fault, because without a name the sentences below would have a gap where
    // the path belongs; the fault is then ignored.
    if (path.empty())
        return "Meno vlastného súboru nie je zadané. Napíšte ho do poľa pod zoznamom, alebo súbor vyberte.";
    if (fault == FileFault::NotAFile)
        return "Na mieste súboru " + path + " je priečinok alebo niečo iné, čo nie je súbor. Vyberte súbor.";
    return "Súbor " + path + " sa nenašiel. Skontrolujte jeho meno, alebo súbor vyberte.";
}

std::string exerciseFolderMissing(const std::string& path) {
    return "Priečinok s cvičeniami " + path +
           " chýba. Vytvorte ho a vložte doň cvičenia (súbory .txt), alebo program nainštalujte znova.";
}

std::string exerciseFolderEmpty(const std::string& path) {
    return "V priečinku s cvičeniami " + path +
           " nie je žiadne cvičenie (súbor .txt). Vložte doň cvičenia, alebo program nainštalujte znova.";
}

std::string drillNotWritten(const std::string& path, FileFault fault) {
    return "Nepodarilo sa vytvoriť súbor " + path + ": " + writeReason(fault);
}

std::string exerciseTooLarge(const std::string& path, std::size_t limitBytes) {
    // The division drops the remainder: 16777216 bytes read as "16 MB", but 1572864 as "1 MB" and
    // less than 1048576 as "0 MB". Only a limit of whole megabytes is shown exactly.
    return "Súbor s cvičením " + path + " je väčší ako " + std::to_string(limitBytes / (1024 * 1024)) +
           " MB. Také veľké cvičenie program nenačíta; vyberte iné cvičenie, alebo súbor rozdeľte.";
}

std::string exerciseEmpty(const std::string& path) {
    return "Cvičenie " + path +
           " neobsahuje žiadny text na písanie. Vyberte iné cvičenie, alebo do súboru text doplňte.";
}

// `button` is passed as the bare caption, since the quotes are added here. It should be the same
// text the button shows, or the user will look for a button that is not there.
std::string drillMissing(const std::string& path, const std::string& button) {
    return "Súbor " + path +
           " sa nenašiel. Toto cvičenie vytvára program z vašich štatistík: po ďalšom cvičení ho vytvoríte " +
           "znova tlačidlom " + quoted(button) + " vo vyhodnotení.";
}

std::string ownFilePathNotStorable(const std::string& path) {
    return "Súbor " + path +
           " sa nedá použiť: jeho cesta obsahuje znaky, ktoré program nevie uložiť. Premenujte súbor alebo "
           "priečinky na ceste k nemu, alebo ho skopírujte inam.";
}

std::string layoutNotInteger(const std::string& path, std::size_t line, const std::string& text) {
    return "Súbor klávesnice " + path + ", riadok " + std::to_string(line) + ": " + quoted(text) +
           " nie je platné celé číslo. Opravte riadok, alebo vyberte inú klávesnicu.";
}

// One text serves both for a line that lacks something and for a line that is not there, so `line`
// may be a number past the end of the file.
std::string layoutLineShort(const std::string& path, std::size_t line) {
    return "Súbor klávesnice " + path + ", riadok " + std::to_string(line) +
           ": riadok je neúplný alebo chýba. Opravte ho, alebo vyberte inú klávesnicu.";
}

// The character goes through quotedCharacters instead of quoted, so that a lone combining mark
// stays readable and several code points are listed one by one.
std::string layoutCharacterMissing(const std::string& path, std::size_t line, const std::string& character) {
    return "Súbor klávesnice " + path + ", riadok " + std::to_string(line) + ": znak " +
           quotedCharacters(character) +
           " sa v programe nedá písať. Opravte riadok, alebo vyberte inú klávesnicu.";
}

std::string quotedCharacters(const std::string& utf8) {
    std::string list;
    // The loop header has no step: nextCodePoint moves `i` past the code point it reads. The loop
    // ends only because each call moves it forward.
    for (std::size_t i = 0; i < utf8.size();) {
        // Kept because `i` is changed by the next line. For a 4-byte character followed by a
        // 2-byte one, the rounds cover bytes 0 to 3 and then 4 and 5.
        const std::size_t start = i;
        const bool mark = cp1250::isCombiningMark(cp1250::nextCodePoint(utf8, i));
        // An empty list means the first round, as every round adds at least a pair of quotes; so
        // there is no comma at the front or the end.
        if (!list.empty())
            list += ", ";
        // The bytes are copied from the input, not encoded again from the code point. The dotted
        // circle goes inside the quotes, before the mark, which then attaches to it.
        list += quoted((mark ? "\u25CC" : "") + utf8.substr(start, i - start));
    }
    return list;
}

std::string pictureNotValid(const std::string& path) {
    return "Obrázok " + path +
           " nie je platný obrázok BMP: jeho hlavička a údaje nesúhlasia. Nahraďte ho, alebo program "
           "nainštalujte znova.";
}

std::string soundMissing(const std::string& path, FileFault fault) {
    // readReason brings its own full stop, so the next sentence starts with just a space. For
    // Missing the middle reads "sa nedá prehrať: súbor sa nenašiel."
    return "Zvuk " + path + " sa nedá prehrať: " + readReason(fault) + " Program pokračuje bez tohto zvuku.";
}

std::string soundNotValid(const std::string& path) {
    return "Zvuk " + path +
           " sa nedá prehrať: nie je to súbor WAVE s 8- alebo 16-bitovým zvukom PCM. Program pokračuje bez "
           "tohto zvuku.";
}

std::string linkNotOpened(const std::string& address, LinkTarget target) {
    // Whole sentences are kept per target because the Slovak pronoun changes with the noun ("ho"
    // for a file or folder, "ju" for an address) and so does the program to install.
    switch (target) {
    case LinkTarget::File:
        return "Súbor " + address +
               " sa nepodarilo otvoriť: pracovné prostredie nemá program, ktorý by ho otvoril. Nainštalujte "
               "taký program, alebo súbor otvorte sami.";
    case LinkTarget::Folder:
        return "Priečinok " + address +
               " sa nepodarilo otvoriť: pracovné prostredie nemá program, ktorý by ho otvoril. Nainštalujte "
               "správcu súborov, alebo priečinok otvorte sami.";
    // Takes LinkTarget::Address, and would also take a target added to the enum without a case of
    // its own.
    default:
        return "Adresu " + address +
               " sa nepodarilo otvoriť: pracovné prostredie nemá program, ktorý by ju otvoril. Nainštalujte "
               "webový prehliadač alebo poštový program, alebo adresu otvorte sami.";
    }
}

std::string settingsUnreadable(const std::string& path, FileFault fault) {
    return "Súbor nastavení " + path + " sa nedá prečítať: " + readReason(fault) +
           " Program zatiaľ použije predvolené nastavenie.";
}

std::string settingsNotWrittenUnread(const std::string& path) {
    return "Do súboru nastavení " + path +
           " program nezapíše: nemôže ho prečítať, a zápisom by sa stratilo, čo v ňom je. Povoľte "
           "čítanie súboru a skúste to znova.";
}

// `fallback` has to be the value really put in use, as the text names it and says it will be saved
// when an exercise is next started.
std::string settingsValueBad(const std::string& path, const std::string& section, const std::string& key,
                             const std::string& value, const std::string& fallback) {
    return "V súbore nastavení " + path + " má kľúč " + quoted(key) + " v sekcii [" + section +
           "] neplatnú hodnotu " + quoted(value) + ". Program namiesto nej použije " + quoted(fallback) +
           "; uloží sa pri najbližšom začatí cvičenia.";
}

// The example 160 lies within the range of 80 to 240 that the speed messages below recommend; keep
// the three in step.
std::string notValidNumber(const std::string& text) {
    return quoted(text) + " nie je platné číslo. Zadajte číslo, napríklad 160.";
}

std::string notValidInteger(const std::string& text) {
    return quoted(text) + " nie je platné celé číslo.";
}

// The range is advice in the text only; nothing here checks it. It is repeated in limitsTooLarge,
// so a change belongs in both.
std::string strokesPerMinuteZero() {
    return "Počet úderov za minútu nesmie byť 0. Zadajte rýchlosť od 80 do 240.";
}

std::string limitsTooLarge() {
    return "Limity cvičenia sa nedajú vypočítať: rýchlosť alebo dĺžka cvičenia sú mimo rozumnej miery. "
           "Zadajte rýchlosť od 80 do 240.";
}

std::string noKeyboardChosen() {
    return "Nie je vybraná žiadna klávesnica. Vyberte ju v okne Nastavenie.";
}

std::string noExerciseChosen() {
    return "Nie je vybrané žiadne cvičenie. Vyberte ho v zozname cvičení.";
}

// Names the F2 key in plain text, so the message must be changed along with the shortcut.
std::string internalRange() {
    return "Program narazil na pozíciu mimo textu cvičenia. Začnite cvičenie znova (F2).";
}

std::string outOfMemory() {
    return "Na túto činnosť nie je dosť pamäte. Zatvorte iné programy, alebo vyberte menšie cvičenie.";
}

std::string unexpected(const std::string& what) {
    // `what` is added as it comes, without quotes or a final full stop. When it is empty the
    // sentence is closed instead of ending in a bare colon.
    return what.empty() ? "Nastala neočakávaná chyba." : "Nastala neočakávaná chyba: " + what;
}

} // namespace messages
