/*
 * Turns the command line into one run of the game, in a window or headless. Parsing, the resource
 * check, the settings overrides and the data folder lock come first, and each can end the process
 * before any scene is registered. The run then registers the scenes, loads the first one and steps
 * the runtime until a frame limit, a signal, a closed window or the game's own quit request stops
 * it. Both kinds of run take the requested screenshot before they shut the runtime down and reset
 * the graphics. The exit status is 0 for success, 1 for a failed start or screenshot, 2 for a bad
 * command line and 3 for a data folder in use.
 */
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/GameMap.h"
#include "core/ProjectLayers.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"
#include "ui/UIWindowControl.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolderLock.h"
#include "ui/UIWindowAd.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"

namespace {

// Set from a signal handler; the frame loop turns it into a quit request, so Ctrl-C ends a
// run the same way the game's own quit does.
std::atomic<bool> g_interrupted{false};

// Does nothing but store the flag: a signal can arrive in the middle of any call, so the handler
// must not enter the engine itself.
void OnInterrupt(int) { g_interrupted.store(true); }

// Polled by the loops before each step. It passes a signal on to the application, so the answer
// comes from one place whichever way the quit was asked for. The flag is not cleared, so a signal
// during start-up still ends the run at the first poll.
bool QuitRequested() {
    if (g_interrupted.load()) engine::Application::Quit();
    return engine::Application::IsQuitRequested();
}

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: onair [--headless] [--frames N] [--screenshot FILE.png] [--set GROUP.KEY=VALUE]...\n"
        "             [--scene NAME]\n"
        "  --headless         run without a window or sound device, on a virtual clock\n"
        "  --frames N         stop after N frames (0 to 1000000000)\n"
        "  --screenshot FILE  write frame N (1 without --frames) as a PNG file, then stop\n"
        "  --set G.K=VALUE    override a setting of content/settings/runtime, for example\n"
        "                     --set services.cloudAddress=http://127.0.0.1:8787\n"
        "  --scene NAME       open a developers' scene instead of the game: AnimTool (the rig\n"
        "                     preview: W, A, S, D walk it, R loads it again)\n"
        "  --version          print the game's version\n"
        "  --help             this text\n"
        "in the window: F11 toggles full screen, F12 writes a screenshot, Escape is back\n",
        out);
}

// Fits a 32-bit long, whose largest value is 2147483647, so the limit holds on platforms where
// long is that narrow.
constexpr long kMaxFrames = 1'000'000'000;

struct Options {
    bool headless = false;
    // Negative means that no limit was given. Zero is a real limit and runs no frame at all.
    long frames = -1;
    std::string screenshot;
    std::vector<std::string> settings;  // "group.key=value", checked once the resources are found
    // the first scene: the game's start-up, or a developers' scene
    std::string scene = "Load";
};

// Reports a bad command line; the exit status.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "onair: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

// Accepts a number only if it fills the whole text: "12x" stops at the x and is refused. strtol
// reports an overflow only through errno, which is why errno is cleared first. On failure frames
// keeps its old value.
bool ReadFrames(const std::string& text, long& frames) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0' || errno == ERANGE || value < 0 || value > kMaxFrames) return false;
    frames = value;
    return true;
}

// The name needs something before its extension: "a.PNG" passes, while ".png" is too short and
// "shots/.png" has a slash where the name should end.
bool IsPngName(const std::string& name) {
    if (name.size() <= 4) return false;
    std::string extension = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast on the way in.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png" && name[name.size() - 5] != '/';
}

// An empty list becomes "none", so the messages that end in a list of known names still read as
// sentences.
std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// 0 to go on, -1 to stop with success (help, version), else the exit status.
int Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return -1;
        } else if (arg == "--version") {
            std::printf("onair %s\n", engine::Application::Version().c_str());
            return -1;
        } else if (arg == "--frames" || arg == "--screenshot" || arg == "--set" || arg == "--scene") {
            if (i + 1 >= argc) return Refuse(arg + " needs a value");
            // Steps over the value, so the loop does not read it as an option. Whatever follows is
            // taken as the value, even when it begins with dashes. A repeated option replaces its
            // earlier value, except --set, which collects them in order.
            const std::string value = argv[++i];
            std::string group, key, text;
            if (arg == "--frames" && !ReadFrames(value, options.frames)) {
                return Refuse("--frames takes a whole number from 0 to " + std::to_string(kMaxFrames) + ", not '" + value + "'");
            }
            if (arg == "--screenshot") {
                if (!IsPngName(value)) return Refuse("--screenshot takes a file name ending in .png, not '" + value + "'");
                options.screenshot = value;
            }
            if (arg == "--scene") {
                const auto& known = GameMap::kDeveloperScenes;
                if (std::find(known.begin(), known.end(), value) == known.end()) {
                    return Refuse("--scene takes a developers' scene (known: " +
                                  Join(std::vector<std::string>(known.begin(), known.end())) + "), not '" + value + "'");
                }
                options.scene = value;
            }
            if (arg == "--set") {
                // Tests the form only, since the groups and keys are known only from the
                // resources. The split parts are dropped here and the whole text is kept for
                // ApplySettings.
                if (!engine::Settings::SplitAssignment(value, group, key, text)) return Refuse("--set takes GROUP.KEY=VALUE, not '" + value + "'");
                options.settings.push_back(value);
            }
        } else {
            return Refuse("unknown option '" + arg + "'");
        }
    }
    // Waits until the loop is over so that the order of the two options does not matter. A
    // screenshot alone gives one frame, while an explicit --frames 0 stays 0.
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
    return 0;
}

// The game cannot start without its resources: says once where they were looked for.
bool ResourcesFound() {
    if (!engine::Resources::FindFolder("Data").empty()) return true;
    std::string folders;
    for (const std::filesystem::path& folder : engine::Resources::RootFolders()) folders += (folders.empty() ? "" : ", ") + folder.string();
    std::fprintf(stderr,
                 "onair: the game's resources were not found (no readable Data folder in %s); build the game with "
                 "scripts/build, or point ONAIR_RESOURCES at its resources folder\n",
                 folders.c_str());
    return false;
}

// Applies the --set overrides once each names a group and key of the resources' settings;
// 0, or the exit status of a refused one (with the known names).
int ApplySettings(const Options& options) {
    const std::vector<std::string> groups = engine::Settings::Groups();
    for (const std::string& assignment : options.settings) {
        std::string group, key, value;
        // The result needs no test, because Parse let through only texts that split.
        engine::Settings::SplitAssignment(assignment, group, key, value);
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
            return Refuse("--set " + assignment + ": there is no settings group '" + group + "' (known: " + Join(groups) + ")");
        }
        const std::vector<std::string> keys = engine::Settings::Keys(group);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            return Refuse("--set " + assignment + ": the group '" + group + "' has no key '" + key + "' (known: " + Join(keys) + ")");
        }
        // Overrides are applied one by one, so those before a refused one are already in force;
        // the caller then ends the process, and no scene sees them.
        engine::Settings::OverrideFromText(assignment);
    }
    return 0;
}

// Announces success only. For --screenshot the caller turns a failure into exit status 1; for F12
// the result is dropped and the game goes on.
bool SaveScreenshot(const std::string& path) {
    if (!engine::Graphics::SaveScreenshot(path)) return false;
    std::fprintf(stderr, "onair: screenshot written to %s\n", path.c_str());
    return true;
}

// A file in the data folder named after the moment, for F12.
std::string NextScreenshotPath() {
    std::filesystem::path folder = engine::Application::PersistentDataPath() / "screenshots";
    std::error_code ignored;
    // The error-code form keeps a folder that cannot be made from throwing out of the frame loop.
    std::filesystem::create_directories(folder, ignored);
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path path = folder / (std::string("onair-") + stamp + ".png");
    // The stamp is only exact to the second. A second picture within it gets "-2" before the
    // extension, a third "-3", so no earlier file is overwritten.
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = folder / (std::string("onair-") + stamp + "-" + std::to_string(n) + ".png");
    }
    return path.string();
}

// Frames on the virtual clock, as fast as they run.
void RunFrames(long frames) {
    // A quit request is looked for before each step, so a run can end with fewer frames than asked
    // for.
    for (long i = 0; i < frames && !QuitRequested(); ++i) {
        // The same step length every time makes the game's time depend on the frame count and not
        // on the machine's speed.
        engine::Runtime::Step(engine::Headless::kFrame);
    }
}

// Frames paced at the frame rate until the game asks to quit.
void RunUntilQuit() {
    std::fputs("onair: running headless; Ctrl-C stops it\n", stderr);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!QuitRequested()) {
        auto now = Clock::now();
        // Measured from one frame's start to the next, so it includes the sleep. The first delta
        // is close to zero.
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Runtime::Step(delta);
        // Counts from the frame's start: a step of 10 ms leaves about 6.7 ms of sleep, for some 60
        // frames a second. A step longer than 16.667 ms does not sleep, and the lost time is not
        // made up by shorter frames.
        std::this_thread::sleep_until(now + std::chrono::microseconds(16'667));
    }
}

int RunHeadless(const Options& options) {
    // An off-screen backend is made only when a picture is wanted; any other headless run needs no
    // drawing. It is set before the scene loads, and a failure here ends the run with nothing to
    // shut down.
    if (!options.screenshot.empty()) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(engine::Screen::kDefaultWidth,
                                                           engine::Screen::kDefaultHeight, &error);
        if (!backend) {
            std::fprintf(stderr, "onair: cannot draw off-screen: %s\n", error.c_str());
            return 1;
        }
        engine::Graphics::SetBackend(std::move(backend));
    }
    GameMap::Register();
    engine::SceneManager::LoadScene(options.scene);
    if (options.frames >= 0) {
        RunFrames(options.frames);
    } else {
        RunUntilQuit();
    }
    int status = 0;
    // Taken before the shutdown and the graphics reset, while the last frame is still there to
    // read. A run cut short by a quit request writes its picture too.
    if (!options.screenshot.empty() && !SaveScreenshot(options.screenshot)) status = 1;
    engine::Runtime::Shutdown();
    engine::Graphics::Reset();
    return status;
}

// Owns the window for the whole run. If no backend can be made for it, the run ends with status 1
// and does not fall back to headless as a failed window does.
int RunWindowed(std::unique_ptr<engine::Window> window, const Options& options) {
    std::string error;
    auto backend = engine::SdlBackend::CreateForWindow(window->handle(), &error);
    if (!backend) {
        std::fprintf(stderr, "onair: cannot draw in the window: %s\n", error.c_str());
        return 1;
    }
    // Ownership moves to Graphics below, but the loop still has to switch frame keeping, so a
    // plain pointer is held. It is not used after Graphics::Reset.
    engine::SdlBackend* sdl = backend.get();
    // a windowed run plays through the sound device; headless runs stay on the silent backend
    engine::Audio::OpenDevice();
    engine::Graphics::SetBackend(std::move(backend));
    // With --screenshot, frames are kept during the whole run, because a quit or a closed window
    // can make any frame the last one.
    sdl->SetKeepFrames(!options.screenshot.empty());
    // the desktop form of the touch controls names its keys on the buttons
    UIWindowControl::ShowKeys = !engine::Screen::fullScreen();
    GameMap::Register();
    // a player in the window answers the consent question and watches the ads on screen
    engine::Services::SetAdPresenter(std::make_shared<UIAdPresenter>());
    engine::SceneManager::LoadScene(options.scene);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool saveAfterFrame = false;
    int status = 0;
    for (long frame = 0; !QuitRequested(); ++frame) {
        if (options.frames >= 0 && frame >= options.frames) break;
        if (!window->PumpEvents()) break;
        if (window->TakeScreenshotRequest()) {
            // Turned on before the step, so that the frame drawn by this step can be read back
            // after it.
            sdl->SetKeepFrames(true);
            saveAfterFrame = true;
        }
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Runtime::Step(delta);
        if (saveAfterFrame) {
            SaveScreenshot(NextScreenshotPath());
            // Goes back to what --screenshot needs, not simply to off; otherwise an F12 during
            // such a run would cost it the final picture.
            sdl->SetKeepFrames(!options.screenshot.empty());
            saveAfterFrame = false;
        }
        std::this_thread::sleep_until(now + std::chrono::microseconds(16'667));
    }
    if (!options.screenshot.empty() && !SaveScreenshot(options.screenshot)) status = 1;
    // The runtime goes first, while sound and graphics are still there for whatever its objects
    // release. The window goes last, because the backend was made on its handle.
    engine::Runtime::Shutdown();
    engine::Audio::CloseDevice();
    engine::Graphics::Reset();
    window.reset();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    Options options;
    // Parse uses -1 for "done, and well", which becomes exit status 0 here.
    if (int status = Parse(argc, argv, options); status != 0) return status < 0 ? 0 : status;
    if (!ResourcesFound()) return 1;
    if (int status = ApplySettings(options); status != 0) return status;
    // One instance per data folder: a second would overwrite the first one's saves.
    if (std::string busy; !engine::DataFolderLock::TakeForProcess(&busy)) {
        std::fprintf(stderr, "onair: %s\n", busy.c_str());
        return 3;
    }
    ProjectLayers::Define();
    engine::UIRenderer::Install();
    engine::EventSystem::Enable();

    if (!options.headless) {
        std::string error;
        engine::Window::Options windowOptions;
        windowOptions.width = engine::Screen::kDefaultWidth;
        windowOptions.height = engine::Screen::kDefaultHeight;
        windowOptions.icon = engine::Resources::FindFile("Icons/onair");
        // Only a window that fails to open falls through to the headless run. Without --frames
        // that run goes on until it is interrupted or the game quits.
        if (auto window = engine::Window::Open(windowOptions, &error)) return RunWindowed(std::move(window), options);
        std::fprintf(stderr, "onair: cannot open a window (%s); running headless instead\n", error.c_str());
    }
    return RunHeadless(options);
}
