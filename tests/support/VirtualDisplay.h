#pragma once
// A virtual X server for one test (Xvfb), stopped with it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace testing_support {

// A virtual X server, stopped with the test. The server picks its own free display number and
// writes it once it accepts connections: tests running side by side never share or race for one.
class VirtualDisplay {
public:
    // Whether the server is installed (the xvfb package of scripts/setup).
    static bool Installed() { return std::filesystem::exists(kBinary); }

    VirtualDisplay() {
        const char* binary = kBinary;
        if (!Installed()) return;
        int ready[2];
        if (pipe(ready) != 0) return;
        std::string fd = std::to_string(ready[1]);
        char* argv[] = {const_cast<char*>(binary), const_cast<char*>("-displayfd"), fd.data(),
                        const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x720x24"),
                        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addclose(&quiet, ready[0]);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        int spawned = posix_spawn(&pid_, binary, &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        close(ready[1]);
        if (spawned != 0) {
            pid_ = 0;
            close(ready[0]);
            return;
        }
        // Blocks until the server is ready or gone (end of file); no clock is raced.
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    const std::string& display() const { return display_; }

private:
    static constexpr const char* kBinary = "/usr/bin/Xvfb";
    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace testing_support
