#pragma once

#include "practice/data_file.h"
#include "setup/ini_text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The settings file beside the executable, opened for one loading or one
// saving. Section, key and string values are Windows-1250.
//
// Entries are set in memory and reach the disk with commit(), which replaces
// the whole file at once (a temporary file beside it, flushed to disk, renamed
// over it): an interrupted commit leaves the file as the previous one left it,
// never torn or empty.
class SettingsFile {
public:
    // The executable's full path with its extension replaced by ".INI":
    // /opt/klepotnik/klepotnik gives /opt/klepotnik/klepotnik.INI.
    static std::filesystem::path besideExecutable(const std::filesystem::path& executable);

    // Reads the file; a missing or unreadable file reads as empty. A file in
    // UTF-8 (a BOM, or Slovak letters as UTF-8) is read as UTF-8.
    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    // Why a file that is there could not be read (a file without read
    // permission, a folder in its place); None when it was read or is missing.
    FileFault readFault() const { return readFault_; }

    // The text of an entry, or nothing when the file lacks it.
    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        return text_.value(section, key);
    }
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Not a valid integer (see parseIniInteger), or missing: the fallback.
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Integers in decimal, booleans as "1" and "0".
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Puts what has been written on disk. A refused write (a read-only file, a
    // folder that cannot be written, a file that could not be read, whose
    // content the write would lose) throws UserError naming the full path
    // and the cause, and leaves the file as the previous commit left it.
    void commit() const;

private:
    std::filesystem::path path_;
    FileFault readFault_ = FileFault::None;
    IniText text_;
};
