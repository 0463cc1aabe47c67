/*
 * Turns the stored results into CSV text and writes it to a file. The export reads every result
 * first and builds the whole text in memory, then hands it to a SafeFileWriter, whose commit
 * decides between returning the count and throwing a UserError. Flags and endings are written as
 * Slovak words.
 */
#include "evaluation/history_csv.h"

#include "evaluation/history_result.h"
#include "evaluation/safe_file.h"
#include "practice/messages.h"
#include "practice/user_error.h"

namespace {

// A quote inside a quoted field is doubled: a"b becomes "a""b". Text with no comma, quote or line
// break is returned unchanged, so an empty field stays empty.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

const char* endingText(ExerciseEnd ending) {
    switch (ending) {
    case ExerciseEnd::TimeLimit:
        return "časový limit";
    case ExerciseEnd::ErrorLimit:
        return "limit chýb";
    // None is exported as the end of the text, as resultOfExercise also keeps it.
    case ExerciseEnd::EndOfText:
    case ExerciseEnd::None:
        break;
    }
    return "koniec textu";
}

} // namespace

std::string historyCsv(const std::vector<ExerciseResult>& results) {
    std::string csv = "dátum a čas,cvičenie,vlastný súbor,klávesnica,sekundy,znaky,úderov za minútu,chyby,"
                      "chyby v %,koniec,dokončené\r\n";
    for (const ExerciseResult& r : results) {
        csv += isoDateTime(r.finishedAt, r.utcOffset) + ',' + field(r.exercise) + ',' +
               (r.ownFile ? "áno" : "nie") + ',' + field(r.keyboard) + ',' + std::to_string(r.seconds) + ',' +
               std::to_string(r.characters) + ',' + std::to_string(r.strokesPerMinute) + ',' +
               std::to_string(r.errors) + ',' + std::to_string(r.errorPercent) + ',' + endingText(r.ending) +
               ',' + (r.done ? "áno" : "nie") + "\r\n";
    }
    return csv;
}

std::size_t exportHistoryCsv(HistoryStore& store, const std::filesystem::path& file) {
    const std::vector<ExerciseResult> results = store.results();
    SafeFileWriter writer(file);
    // With no results the file still gets its head row, and the count returned is 0.
    writer.write(historyCsv(results));
    if (!writer.commit())
        throw UserError(messages::historyNotExported(utf8Path(file), writer.fault()));
    return results.size();
}

std::string historyExported(const std::string& path, std::size_t results) {
    return "Do súboru " + path + " sa uložila história výsledkov: " + messages::resultCount(results) + '.';
}
