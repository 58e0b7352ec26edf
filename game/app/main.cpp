#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "core/GameScenes.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

// Set from a signal handler; the frame loop turns it into a quit request, so Ctrl-C ends a
// run the same way the game's own quit does.
std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) { g_interrupted.store(true); }

bool QuitRequested() {
    if (g_interrupted.load()) engine::Application::Quit();
    return engine::Application::IsQuitRequested();
}

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: onair [--headless] [--frames N]\n"
        "  --headless   run without a window or sound device, on a virtual clock\n"
        "  --frames N   stop after N frames (headless runs)\n",
        out);
}

// Frames on the virtual clock, as fast as they run.
void RunFrames(long frames) {
    for (long i = 0; i < frames && !QuitRequested(); ++i) {
        engine::Runtime::Step(engine::Headless::kFrame);
    }
}

// Frames paced at the frame rate until the game asks to quit (until the window backend
// exists, a windowed start runs this way too).
void RunUntilQuit() {
    std::fputs("onair: running headless (there is no window yet); Ctrl-C stops it\n", stderr);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!QuitRequested()) {
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Runtime::Step(delta);
        std::this_thread::sleep_until(now + std::chrono::microseconds(16'667));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    bool headless = false;
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || frames < 0) {
                std::fprintf(stderr, "onair: --frames takes a whole number, not '%s'\n", argv[i]);
                PrintUsage(stderr);
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "onair: unknown option '%s'\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        }
    }
    // headless runs stay on the silent backend; a windowed one plays through the device
    if (!headless) engine::Audio::OpenDevice();

    GameScenes::Register();
    engine::SceneManager::LoadScene("Load");
    if (frames >= 0) {
        RunFrames(frames);
    } else {
        RunUntilQuit();
    }
    engine::Runtime::Shutdown();
    return 0;
}
