#pragma once
// DataFolderLock: one game process owns a data folder at a time. Two instances on one folder
// would each overwrite the other's saves, so the second is told which process holds it.
// The lock is an advisory lock on "<folder>/instance.lock" (which also names the holder's
// process id); the system lets go of it when the holder ends, even by a crash.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "instance.lock";

    // Takes the folder (made when missing) for as long as this object lives.
    explicit DataFolderLock(std::filesystem::path folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why it is not held, in words for the player; empty while held.
    const std::string& problem() const { return problem_; }

    // The process's lock on Application::DataPath(), taken on the first call and kept until
    // the process ends; false, with the reason in *problem, when it cannot be had.
    static bool TakeForProcess(std::string* problem);

private:
    std::filesystem::path folder_;
    std::string problem_;
    int fd_ = -1;
};

}  // namespace engine
