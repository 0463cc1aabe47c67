/*
 * Gives a test a private directory on disk and helpers that move whole files as raw bytes. Failing
 * to create the directory throws, while errors during removal are swallowed.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

TempFolder::TempFolder(const fs::path& under) {
    // mkdtemp replaces the six X's in place, so after the call this string holds the real name.
    std::string pattern = (under / "klepotnik-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    for (auto it =
             fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Access is restored before the iterator steps into the directory. Links are left out
        // because the change would reach their target.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    // Going through char8_t makes the path take the name as UTF-8.
    fs::path file = path_ / fs::path(std::u8string(name.begin(), name.end()));
    fs::create_directories(file.parent_path());
    writeBytes(file, bytes);
    return file;
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
