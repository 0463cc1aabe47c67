#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new folder of its own under the system's temporary folder, made by
// mkdtemp (never one that existed before), removed with all its content when
// the object goes, even where a test took the permissions away.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file; `name` is UTF-8 relative to the folder and may hold
    // folders, which are created.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// A temporary program folder with its exercise folder "Cvičenia", where the
// statistics and the drills are kept.
class ExerciseFolder : public TempFolder {
public:
    ExerciseFolder() { std::filesystem::create_directory(exercises()); }
    std::filesystem::path exercises() const { return path() / std::filesystem::path(u8"Cvičenia"); }
};

void writeBytes(const std::filesystem::path& file, std::string_view bytes);
// The whole content of a file; empty when it cannot be read.
std::string readBytes(const std::filesystem::path& file);
