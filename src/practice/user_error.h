#pragma once

#include "practice/data_file.h"

#include <stdexcept>
#include <string>

// The one exception for failures the user is told about. It is raised where
// the fault is found and caught at the edge of the handler that ran into it,
// which shows the text in a message box captioned "Klepotnik".
// The text is UTF-8 and comes from the catalogue in messages.h; texts taken
// from Windows-1250 data are converted first.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static UserError cannotOpenFile(const std::string& utf8Path, FileFault fault = FileFault::Other);
    static UserError unableToWrite(const std::string& utf8Path, FileFault fault = FileFault::Other);
    // `text` is the Windows-1250 text that failed to convert.
    static UserError notValidInteger(const std::string& text);
    static UserError notValidFloat(const std::string& text);
    static UserError rangeCheck();
    static UserError bitmapNotValid(const std::string& utf8Path);
};
