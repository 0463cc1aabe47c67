#pragma once

#include "evaluation/history_store.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The history as CSV: UTF-8, a head row, one row per result in the order they were kept,
// ISO 8601 dates with the local offset, fields quoted where they hold a
// comma, a quote or a line break.
std::string historyCsv(const std::vector<ExerciseResult>& results);

// Writes every kept result to `file` safely and returns how many it wrote;
// a UserError tells a failure.
std::size_t exportHistoryCsv(HistoryStore& store, const std::filesystem::path& file);

// What the user is told after an export (UTF-8): the file and how many
// results it holds.
std::string historyExported(const std::string& path, std::size_t results);
