/*
 * Keeps the settings in memory as INI text between one read at construction and an explicit
 * commit. The typed reads and writes all go through that text, so a value set here is seen by
 * later reads at once but is not on disk until the commit. A failure to read is remembered rather
 * than thrown, and the commit consults it before replacing anything. Saving goes through a
 * temporary file that is renamed over the old one.
 */
#include "setup/settings_file.h"

#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/number_text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Whether the bytes are UTF-8 through and through, with at least one letter
// beyond ASCII: a Windows-1250 text with Slovak letters never is.
bool wholeUtf8(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = b < 0x80             ? 1
                             : (b & 0xE0) == 0xC0 ? 2
                             : (b & 0xF0) == 0xE0 ? 3
                             : (b & 0xF8) == 0xF0 ? 4
                                                  : 0;
        // Length 0 means a stray continuation byte or a lead byte UTF-8 does not have. 0xC0 and
        // 0xC1 could only begin overlong forms, and a sequence cut off by the end of the text is
        // refused before its bytes are read below.
        if (length == 0 || (length == 2 && b < 0xC2) || i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        beyondAscii = beyondAscii || length > 1;
        i += length;
    }
    // Plain ASCII answers false, which costs nothing: its bytes are the same in both encodings.
    return beyondAscii;
}

// The file is Windows-1250; one saved by an editor in UTF-8 is read as such
// (its Slovak section and key names would match nothing otherwise) and is
// written back in Windows-1250 at the next save.
std::string readAll(const fs::path& path, FileFault& fault) {
    DataFile file = readDataFile(path);
    // A missing file is no fault, so the first commit may create it. Any other failure is kept,
    // because the empty text returned for it must not be taken for the file's real content.
    fault = file.bytes || file.fault == FileFault::Missing ? FileFault::None : file.fault;
    std::string bytes = std::move(file.bytes).value_or(std::string());
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return cp1250::fromUtf8(std::string_view(bytes).substr(3));
    if (wholeUtf8(bytes))
        return cp1250::fromUtf8(bytes);
    return bytes;
}

// The errno of the step that failed; 0 when all went well.
int writeAndSync(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    std::size_t done = 0;
    // write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is simply repeated, and one that writes nothing is reported as a full disk
    // so that the loop cannot spin forever.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace

fs::path SettingsFile::besideExecutable(const fs::path& executable) {
    fs::path ini = executable;
    ini.replace_extension(".INI");
    return ini;
}

// The reading sets readFault_ while text_ is being initialised. This relies on readFault_ being
// declared before text_ in the class; in the other order its default None would wipe out the
// fault.
SettingsFile::SettingsFile(fs::path path)
    : path_(std::move(path)), text_(IniText::parse(readAll(path_, readFault_))) {}

std::string SettingsFile::readString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    if (auto value = text_.value(section, key))
        return *value;
    return std::string(fallback);
}

std::int32_t SettingsFile::readInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
    const auto value = text_.value(section, key);
    if (!value)
        return fallback;
    // An entry that is present but not a number gives the fallback too, just as a missing one
    // does.
    return parseIniInteger(*value).value_or(fallback);
}

bool SettingsFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any integer but 0 is true, so "2" reads as true, while a word such as "yes" is no integer
    // and gives the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void SettingsFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    text_.setValue(section, key, value);
}

void SettingsFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

void SettingsFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void SettingsFile::commit() const {
    const std::string bytes = text_.bytes();
    const auto refused = [&](FileFault fault) {
        return UserError::unableToWrite(fs::absolute(path_).string(), fault);
    };
    std::error_code ec;
    const fs::file_status existing = fs::status(path_, ec);
    // A file without write permission is read-only for the program too,
    // even for a user the system would let replace it.
    if (fs::is_regular_file(existing) && (existing.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw refused(FileFault::ReadOnly);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        throw refused(FileFault::NotAFile);
    if (readFault_ != FileFault::None && fs::is_regular_file(existing))
        throw UserError(messages::settingsNotWrittenUnread(fs::absolute(path_).string()));
    // In the same folder as the target, so the rename stays within one file system, where it
    // replaces the file in a single step.
    fs::path temporary = path_;
    temporary += ".tmp";
    if (const int error = writeAndSync(temporary, bytes)) {
        fs::remove(temporary, ec);
        throw refused(faultOfErrno(error));
    }
    // The new file was created with default permissions, so those of the file it replaces are
    // carried over before the rename. A failure here is ignored and does not stop the save.
    if (fs::is_regular_file(existing))
        fs::permissions(temporary, existing.permissions(), ec);
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        // Taken before the removal, whose own system calls may change errno.
        const int error = errno;
        fs::remove(temporary, ec);
        throw refused(faultOfErrno(error));
    }
}
