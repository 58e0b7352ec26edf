#pragma once
// A data folder of its own for the game binaries a test starts: XDG_DATA_HOME points at a
// fresh temporary folder while this lives (and back after). The game lets one instance own
// a data folder at a time, so tests that CTest runs side by side must not share one.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace testing_support {

class OwnDataFolder {
public:
    OwnDataFolder() : folder_("data") {
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        ::setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
    }
    ~OwnDataFolder() {
        if (old_) {
            ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    // the folder XDG_DATA_HOME names; the game keeps its data in a folder under it
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::optional<std::string> old_;
};

}  // namespace testing_support
