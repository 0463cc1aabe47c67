#include "settings_file.h"

#include "number_text.h"
#include "practice_text.h"
#include "user_error.h"

#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return {};
    return readFileIfReadable(path).value_or(std::string());
}

bool writeAndSync(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

fs::path SettingsFile::besideExecutable(const fs::path& executable) {
    fs::path ini = executable;
    ini.replace_extension(".INI");
    return ini;
}

SettingsFile::SettingsFile(fs::path path) : path_(std::move(path)), text_(IniText::parse(readAll(path_))) {}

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
    return parseIniInteger(*value).value_or(fallback);
}

bool SettingsFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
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
    const auto refused = [&] { return UserError::unableToWrite(fs::absolute(path_).string()); };
    std::error_code ec;
    const fs::file_status existing = fs::status(path_, ec);
    // A file without write permission is read-only for the program too,
    // even for a user the system would let replace it.
    if (fs::is_regular_file(existing) && (existing.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw refused();
    fs::path temporary = path_;
    temporary += ".tmp";
    if (!writeAndSync(temporary, bytes)) {
        fs::remove(temporary, ec);
        throw refused();
    }
    if (fs::is_regular_file(existing))
        fs::permissions(temporary, existing.permissions(), ec);
    fs::rename(temporary, path_, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw refused();
    }
}
