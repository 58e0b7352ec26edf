/*
 * Obtains a file's bytes by mapping it on Linux, and otherwise by reading it into an owned buffer.
 * Both routes end in the same pointer and size, and a flag records which one the destructor must
 * undo.
 */
#include "engine/base/MappedFile.h"

#include <fstream>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& path) {
#if defined(__linux__)
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    const bool file = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (file && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        // populated: the pages are mapped by the one call instead of a fault each
        void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (pages != MAP_FAILED) {
            data_ = static_cast<const char*>(pages);
            size_ = size;
            mapped_ = true;
        }
    }
    // A mapping outlives its descriptor, so closing here is fine on both outcomes.
    close(fd);
    // A regular file that was not mapped falls through to the read below.
    if (mapped_ || !file) return;
#else
    if (!std::filesystem::is_regular_file(path)) return;
#endif
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) return;
    read_ = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(read_.get(), size);
    data_ = read_.get();
    // Takes the count actually read, so a short read exposes no uninitialised bytes.
    size_ = static_cast<std::size_t>(in.gcount());
}

MappedFile::~MappedFile() {
#if defined(__linux__)
    if (mapped_) munmap(const_cast<char*>(data_), size_);
#endif
}

}  // namespace engine
