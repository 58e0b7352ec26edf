/*
 * Replaces files by writing a new temporary in the same folder, syncing it and renaming it over
 * the target. Write removes its temporary when writing or renaming fails; RemoveLeftovers clears
 * those whose writer is gone. The names are made of the process id and a process-wide counter, and
 * RemoveLeftovers reads the id back out of them.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

// Atomic, so that parallel writes in one process get different temporary names.
std::atomic<unsigned long> sWrites{0};

std::string Errno() { return std::strerror(errno); }

std::string TemporaryPrefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp-"; }

// For save.txt, process 4120 and count 3 this gives save.txt.tmp-4120-3, beside the target because
// a rename cannot cross filesystems.
std::filesystem::path Temporary(const std::filesystem::path& file, unsigned long count) {
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count);
    return temporary;
}

// write may take only part of the text, so the loop continues from done and repeats an interrupted
// call.
bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder holding the entry is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The process still runs (or exists under another user, which counts as running).
bool Running(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

std::filesystem::path AtomicFile::NextTemporary(const std::filesystem::path& file) {
    // Only peeks at the counter: a Write to another file in between uses up the number.
    return Temporary(file, sWrites.load() + 1);
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view text, std::string* error,
                       const BeforeRename& beforeRename) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    std::error_code ec;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("cannot create the folder of " + file.string() + ": " + ec.message());

    const std::filesystem::path temporary = Temporary(file, ++sWrites);
    // O_EXCL makes an existing file of this name an error instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create " + temporary.string() + ": " + Errno());
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The reason is saved before close, which may change errno.
    const std::string writeError = written ? std::string() : Errno();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const std::string reason = "cannot write " + temporary.string() + ": " + (written ? Errno() : writeError);
        ::unlink(temporary.c_str());
        return fail(reason);
    }
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string reason = "cannot replace " + file.string() + ": " + Errno();
        ::unlink(temporary.c_str());
        return fail(reason);
    }
    // The new contents are already in place, so a folder that cannot be synced does not make Write
    // fail.
    SyncFolder(folder);
    return true;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(file);
    const std::string older = file.filename().string() + ".tmp";  // the one name earlier builds used
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets ec, which ends the loop at once with a count of 0.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        bool leftover = name == older;
        if (!leftover && name.starts_with(prefix)) {
            const std::string_view rest = std::string_view(name).substr(prefix.size());
            pid_t pid = 0;
            const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
            // The id must be followed by '-': "4120-3" yields 4120, while "4120" alone is kept.
            // This process's own temporaries count as leftovers, so do not call this while it is
            // writing the same file.
            leftover = failed == std::errc() && end != rest.data() && end != rest.data() + rest.size() && *end == '-' &&
                       (pid == ::getpid() || !Running(pid));
        }
        std::error_code gone;
        if (leftover && std::filesystem::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

}  // namespace engine
