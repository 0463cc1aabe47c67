#pragma once

#include "evaluation/safe_file.h"

#include <filesystem>
#include <string>

// File operations that break at a chosen step, as a full disk, a crash or a
// pulled cable would; `onlyFor` limits the fault to the save of one file name.
// A failing write lets `writtenBeforeFault` bytes of the save reach the file.
class FailingFileOps : public FileOps {
public:
    enum class Step { Write, Sync, Rename };

    explicit FailingFileOps(Step step, std::filesystem::path onlyFor = {}, std::size_t writtenBeforeFault = 0)
        : step_(step), onlyFor_(std::move(onlyFor)), writtenBeforeFault_(writtenBeforeFault) {}

    bool write(int fd, const char* data, std::size_t size) override {
        if (step_ != Step::Write || written_ + size <= writtenBeforeFault_ || !hits(fileOf(fd))) {
            written_ += size;
            return FileOps::write(fd, data, size);
        }
        FileOps::write(fd, data, writtenBeforeFault_ - std::min(written_, writtenBeforeFault_));
        return false;
    }
    bool sync(int fd) override { return step_ == Step::Sync && hits(fileOf(fd)) ? false : FileOps::sync(fd); }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return step_ == Step::Rename && hits(to) ? false : FileOps::rename(from, to);
    }

    int faults = 0;
    // Cleared, nothing fails any more: the cause is gone.
    bool armed = true;

private:
    static std::filesystem::path fileOf(int fd) {
        std::filesystem::path tmp = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
        return tmp.replace_extension(); // the name the temporary stands for
    }
    bool hits(const std::filesystem::path& path) {
        const bool hit = armed && (onlyFor_.empty() || path.filename() == onlyFor_);
        faults += hit;
        return hit;
    }

    Step step_;
    std::filesystem::path onlyFor_;
    std::size_t writtenBeforeFault_;
    std::size_t written_ = 0;
};
