#pragma once
// PageBuffer: a large byte buffer in whole pages of its own, whose pages the owner can hand
// back to the system while it still holds the rest: a loader that reads a file front to back
// releases what it has read, so the file and what is built from it are not resident in full
// at the same time. Where the platform offers no such release, the calls do nothing and the
// buffer is an ordinary one.
//
// Callers may rely on: the bytes are not initialised; the bytes outside a released range
// keep their values; a released range holds no particular values (zero where the pages went
// back, the old bytes where they could not) until it is written again.

#include <cstddef>

namespace engine {

class PageBuffer {
public:
    explicit PageBuffer(std::size_t size);
    ~PageBuffer();
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    // Null when the memory could not be had.
    char* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Hands back the whole pages inside [begin, end).
    void Release(std::size_t begin, std::size_t end);

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace engine
