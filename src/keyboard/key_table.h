#pragma once

#include "keyboard/znakklav.h"

#include <filesystem>
#include <string>
#include <string_view>

// Reads the layout file `exerciseDir / (layoutNameUtf8 + ".txt")` into
// `table`. Only the entries the file names change, each value as soon as it
// is read; a failure (a UserError naming the file, and the line with a text
// that is not a number or a line that ends too early) leaves everything
// stored before it.
// A key line for code 255 is skipped whole: the table has no entry for it.
// A file in UTF-8 may not name a key by a character that Windows-1250 lacks:
// that line fails as a line with a fault does.
void LoadKeyTable(KeyTable& table, const std::filesystem::path& exerciseDir,
                  const std::string& layoutNameUtf8);

// The same reading over a file's Windows-1250 bytes; `utf8Path` names the
// file in the messages.
void readKeyTable(KeyTable& table, std::string_view bytes, const std::string& utf8Path = {});
