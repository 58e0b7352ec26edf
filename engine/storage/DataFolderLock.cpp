/*
 * Holds an exclusive flock on a file in the data folder and writes the process id into it, so that
 * a second instance can name the holder. The constructor either stores the open descriptor in fd_
 * or fills problem_. TakeForProcess keeps one lock in a static and tries afresh on a later call if
 * the earlier attempt failed.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/runtime/Application.h"

namespace engine {

namespace {

// The process id the holder wrote, or empty.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = folder_ / kFileName;
    // Opened without O_TRUNC, because the lock is not yet held and truncating would erase the
    // holder's id.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because the pread and close that follow may change errno.
        const int why = errno;
        const std::string holder = HolderOf(fd);
        ::close(fd);
        problem_ = why == EWOULDBLOCK
                       ? "another instance of the game (process " + (holder.empty() ? std::string("?") : holder) +
                             ") already uses the data folder " + folder_.string() +
                             "; close it first, or give this one its own folder with XDG_DATA_HOME"
                       : "cannot lock " + file.string() + ": " + std::strerror(why);
        return;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first so that a longer old id leaves no digits behind; the lock counts even if the
    // id cannot be written.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

bool DataFolderLock::TakeForProcess(std::string* problem) {
    static std::unique_ptr<DataFolderLock> lock;
    if (!lock || !lock->held()) lock = std::make_unique<DataFolderLock>(Application::DataPath());
    if (problem) *problem = lock->problem();
    return lock->held();
}

}  // namespace engine
