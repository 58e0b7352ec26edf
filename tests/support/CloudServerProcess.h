#pragma once
// A real onair-cloud server for one test, started on a free loopback port and killed with
// the test. Restart keeps the port and the database, as an operator restarting it would.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/runtime/Runtime.h"

#ifndef ONAIR_BINARY
#define ONAIR_BINARY ""
#endif

namespace testing_support {

class CloudServerProcess {
public:
    explicit CloudServerProcess(std::filesystem::path database, long maxBody = 1 << 20)
        : database_(std::move(database)), maxBody_(maxBody) {
        Start(0);
    }
    ~CloudServerProcess() { Kill(); }
    CloudServerProcess(const CloudServerProcess&) = delete;
    CloudServerProcess& operator=(const CloudServerProcess&) = delete;

    bool Running() const { return pid_ > 0 && port_ > 0; }
    int Port() const { return port_; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    void Pause() const { ::kill(pid_, SIGSTOP); }
    void Resume() const { ::kill(pid_, SIGCONT); }
    void Restart() {
        int port = port_;
        Kill();
        Start(port);
    }

    static std::filesystem::path Binary() { return std::filesystem::path(ONAIR_BINARY).parent_path() / "onair-cloud"; }

private:
    void Start(int port) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::string binary = Binary().string();
            std::string portText = std::to_string(port);
            std::string maxBody = std::to_string(maxBody_);
            ::execl(binary.c_str(), binary.c_str(), "--port", portText.c_str(), "--data", database_.c_str(), "--max-body",
                    maxBody.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // "onair-cloud: serving on http://127.0.0.1:<port> ..."
        FILE* reader = ::fdopen(out[0], "r");
        char line[512] = {};
        port_ = -1;
        if (reader && std::fgets(line, sizeof line, reader)) {
            std::string text = line;
            std::size_t colon = text.find(':', text.find("127.0.0.1"));
            if (colon != std::string::npos) port_ = std::atoi(text.c_str() + colon + 1);
        }
        if (reader) std::fclose(reader);
    }

    std::filesystem::path database_;
    long maxBody_;
    pid_t pid_ = -1;
    int port_ = -1;
};

// Runs frames on the real clock until the condition holds or the time is up; answers from
// worker threads reach the main thread this way, as in a running game.
template <class Condition>
bool PumpUntil(Condition condition, double seconds = 10) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (Clock::now() > end) return false;
        engine::Runtime::Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
