#pragma once
// MappedFile: the bytes of a whole file, read-only, for a reader that goes over them and
// writes what it makes elsewhere. Where the platform maps files the bytes are the file's own
// cached pages, mapped in one go: nothing is copied and no fresh page is taken. Elsewhere, or
// when the mapping fails, the file is read into memory of its own; the bytes are the same.
//
// Callers may rely on: bytes() stays valid and unchanged while the object lives (a file
// changed by someone else while it is mapped is not guarded against: the loaders that use
// this read the game's own files); a missing, empty or unreadable file gives no bytes.

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::unique_ptr<char[]> read_;
};

}  // namespace engine
