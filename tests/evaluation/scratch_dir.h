/*
 * Gives tests a temporary folder that lives as long as its ScratchDir object, helpers that write
 * and read files byte for byte, and a builder for word records.
 */
#pragma once

#include "practice/exercise_model.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A fresh exercise directory for one test, removed afterwards.
class ScratchDir {
public:
    // Two random numbers in the name keep tests running at the same time apart. Creating the inner
    // folder creates the outer one with it.
    ScratchDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("klepotnik-eval-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_ / u8"Cvičenia");
    }
    ~ScratchDir() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline sslova makeWord(std::string_view text, int occurrences, int letters, int slow, int errors) {
    sslova w;
    w.word = ShortText(text);
    w.occurrences = occurrences;
    w.letters = letters;
    w.slow = slow;
    w.errors = errors;
    return w;
}
