#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Why a file could not be read or written, as far as the user can act on it.
enum class FileFault {
    None,
    Missing,
    // A folder, a pipe or a device stands where the file should be.
    NotAFile,
    NoPermission,
    // The file (or its disk) is marked read-only.
    ReadOnly,
    DiskFull,
    // Larger than the program takes, or than the system lets it write.
    TooLarge,
    Other,
};

// The fault an errno value stands for.
FileFault faultOfErrno(int error);

inline constexpr std::size_t NoSizeLimit = static_cast<std::size_t>(-1);

// What reading a data file gave: its bytes, or why there are none.
struct DataFile {
    std::optional<std::string> bytes;
    FileFault fault = FileFault::None;
    // The file held more than was asked for; `bytes` holds the first part.
    bool cut = false;
};

// Reads a regular file, at most its first `maxBytes`. The file is opened
// without waiting, so a pipe or a device in its place is refused at once
// instead of stopping the program for ever. With `refuseLarger`, a file
// larger than `maxBytes` is not read at all (FileFault::TooLarge).
DataFile readDataFile(const std::filesystem::path& path, std::size_t maxBytes = NoSizeLimit,
                      bool refuseLarger = false);
