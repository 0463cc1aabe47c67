#pragma once

#include "practice/exercise_model.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

class SafeFileWriter;
class Totals;

// The byte layout of "písmená.dat" and "slová.dat": 32-bit little-endian
// integers and 272-byte records.
inline constexpr std::size_t StatisticsRecordSize = 272;
inline constexpr std::size_t CharactersFileSize = 256 * StatisticsRecordSize;

std::string encodeCharactersFile(const Totals& totals);
// Fills the per-character totals from the complete records in `bytes`, in
// order of the character code; characters past a short file's end stay as
// they were.
void decodeCharactersFile(std::string_view bytes, Totals& totals);

std::string encodeWordsFile(const WordListType& words);
// The same bytes, written a block of records at a time.
bool writeWordsFile(SafeFileWriter& out, const WordListType& words);

// The word records a words file of `fileSize` bytes announces, as far as it
// holds them complete; memory is taken for no more records than that (plus
// `room` for words to come). A negative count announces nothing trustworthy,
// and then every complete record in the file is taken.
WordListType readWordsFile(std::istream& in, std::size_t fileSize, std::size_t room = 0);
