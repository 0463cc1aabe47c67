#pragma once

#include "practice/data_file.h"

#include <string>

// Every text the program tells the user about a failure, in one place, in
// Slovak: what happened, which file (and line or key), and what to do.
// Paths and texts passed in are UTF-8; the results are UTF-8.
namespace messages {

// A file that cannot be read.
std::string cannotOpen(const std::string& path, FileFault fault);
// A file that cannot be written; the old content stays.
std::string cannotWrite(const std::string& path, FileFault fault);
// A statistics file that could not be saved.
std::string statisticsNotSaved(const std::string& path, FileFault fault);
// A statistics file marked read-only: it is kept as it is.
std::string statisticsReadOnly(const std::string& path);
std::string statisticsUnreadable(const std::string& path);
std::string statisticsDamaged(const std::string& path, const std::string& copyPath);
// Asked after a failed save of the statistics.
std::string retrySave();

// Under "Neplatné meno súboru": the own file that is not there. `path` is
// empty when no name is given.
std::string ownFileNotThere(const std::string& path, FileFault fault);

// The exercise folder "Cvičenia" is missing or holds no exercise.
std::string exerciseFolderMissing(const std::string& path);
std::string exerciseFolderEmpty(const std::string& path);
// The exercise file is larger than the program takes.
std::string exerciseTooLarge(const std::string& path, std::size_t limitBytes);
// The exercise holds nothing to type.
std::string exerciseEmpty(const std::string& path);
// A drill made from the learner's mistakes is gone from the folder; `button`
// is the caption of the evaluation's button that makes it.
std::string drillMissing(const std::string& path, const std::string& button);
// An own exercise file whose path has characters Windows-1250 cannot keep.
std::string ownFilePathNotStorable(const std::string& path);

// The keyboard layout file: `line` counts from 1.
std::string layoutNotInteger(const std::string& path, std::size_t line, const std::string& text);
std::string layoutLineShort(const std::string& path, std::size_t line);
// A key line whose character (UTF-8) Windows-1250 lacks.
std::string layoutCharacterMissing(const std::string& path, std::size_t line, const std::string& character);

// Characters named in a message, each quoted and separated by commas
// („😀“, „Ж“); a combining mark stands on a dotted circle, so that it is not
// drawn onto the quote.
std::string quotedCharacters(const std::string& utf8);

// A picture (keyboard or logo) whose header and data do not agree.
std::string pictureNotValid(const std::string& path);

// A drill file that could not be written, why, and what to do; it keeps its
// previous drill.
std::string drillNotWritten(const std::string& path, FileFault fault);

// Why the history of results could not keep a result, with what to do,
// as the end of a sentence; the program itself tries again at the next result.
std::string historyWriteReason(FileFault fault);

// "1 výsledok", "3 výsledky", "5 výsledkov".
std::string resultCount(std::size_t results);

// Results the history could not take are still waiting as the program ends.
std::string historyWaitingAtEnd(const std::string& path, std::size_t results);

// The history of results could not be exported to the chosen file.
std::string historyNotExported(const std::string& path, FileFault fault);

// A sound that cannot be played; the program goes on without it.
std::string soundMissing(const std::string& path, FileFault fault);
std::string soundNotValid(const std::string& path);

// A link of the About box that the desktop could not open: it has no
// program for a web or mail address, a file or a folder.
enum class LinkTarget { Address, File, Folder };
std::string linkNotOpened(const std::string& address, LinkTarget target);

// The settings file is there but cannot be read: the defaults are used, and
// the file is not written over, so that what it holds is kept.
std::string settingsUnreadable(const std::string& path, FileFault fault);
std::string settingsNotWrittenUnread(const std::string& path);

// A value of the settings file that cannot be used; its default is taken.
std::string settingsValueBad(const std::string& path, const std::string& section, const std::string& key,
                             const std::string& value, const std::string& fallback);

// Numbers typed into the settings window.
std::string notValidNumber(const std::string& text);
std::string notValidInteger(const std::string& text);
std::string strokesPerMinuteZero();
std::string limitsTooLarge();

// No keyboard layout, no exercise chosen.
std::string noKeyboardChosen();
std::string noExerciseChosen();

// What is left: a position beyond the end of a text, no memory, anything else.
std::string internalRange();
std::string outOfMemory();
std::string unexpected(const std::string& what);

} // namespace messages
