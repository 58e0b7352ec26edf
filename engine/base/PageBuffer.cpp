/*
 * Takes the bytes from an anonymous mapping on Linux and from the heap otherwise; mapped_ records
 * which, because the destructor must return them the same way and Release acts only on a mapping.
 */
#include "engine/base/PageBuffer.h"

#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

PageBuffer::PageBuffer(std::size_t size) : size_(size) {
    if (size == 0) return;
#if defined(__linux__)
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages != MAP_FAILED) {
        data_ = static_cast<char*>(pages);
        mapped_ = true;
        return;
    }
#endif
    data_ = new (std::nothrow) char[size];
    if (data_ == nullptr) size_ = 0;
}

PageBuffer::~PageBuffer() {
#if defined(__linux__)
    if (mapped_) {
        munmap(data_, size_);
        return;
    }
#endif
    delete[] data_;
}

void PageBuffer::Release(std::size_t begin, std::size_t end) {
#if defined(__linux__)
    if (!mapped_ || end > size_ || begin >= end) return;
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds begin up and end down, so a page shared with bytes outside the range is kept: with
    // 4096-byte pages, [100, 9000) releases only [4096, 8192).
    const std::size_t first = (begin + page - 1) / page * page;
    const std::size_t last = end / page * page;
    if (first < last) madvise(data_ + first, last - first, MADV_DONTNEED);
#else
    (void)begin;
    (void)end;
#endif
}

}  // namespace engine
