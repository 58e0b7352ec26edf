#pragma once
// A fresh folder under the system's temporary folder for one test, removed with it.
// Named by process id and a per-process count, so tests that CTest runs side by side in
// separate processes never share a folder (an object's address is no good for that: it can
// repeat from process to process).

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

class TempFolder {
public:
    explicit TempFolder(std::string_view tag) {
        static std::atomic<int> count{0};
        path_ = std::filesystem::temp_directory_path() /
                ("onair-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(count.fetch_add(1)));
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
