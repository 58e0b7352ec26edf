// The game binary drawing frames: off-screen without a display, and in a real window on a
// virtual X server (skipped when Xvfb is not installed).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/runtime/Runtime.h"
#include "support/OwnDataFolder.h"
#include "support/VirtualDisplay.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 unless the command exits normally, so a check for 0 also fails on a run that
// never finished.
struct GameRun {
    int status = -1;
    std::string errors;
};

// Runs the game with the environment prefix and arguments; its exit status and standard error.
GameRun RunGame(const std::string& environment, const std::string& arguments, const fs::path& folder) {
    // A named local, so it lasts until the function returns; std::system blocks, so it outlives
    // the game process.
    const testing_support::OwnDataFolder data;
    fs::path errors = folder / "stderr.txt";
    // The environment text goes in front of the binary, so it can be plain assignments or an env
    // call. The paths stand in single quotes, which lets them hold spaces but not a single quote.
    std::string command = environment + " '" + ONAIR_BINARY + "' " + arguments + " >/dev/null 2>'" + errors.string() + "'";
    int status = std::system(command.c_str());
    GameRun run;
    // std::system gives a wait status, not an exit code: a game that exits with 3 comes back as
    // 768 on Linux, and WEXITSTATUS turns that into 3. A failed call returns -1, which does not
    // count as an exit and stays -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

// The ASSERT macros need a void function and leave only this one, so the calling test carries on
// after a failure here.
void ExpectScreenshot(const fs::path& file) {
    ASSERT_TRUE(fs::exists(file)) << file;
    auto image = engine::Texture2D::FromFile(file.string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
}

TEST(Window, HeadlessRunsWriteTheScreenshotOfTheirLastFrame) {
    testing_support::TempFolder folder("window");
    fs::path shot = folder.path() / "frame.png";
    GameRun run = RunGame("SDL_AUDIODRIVER=dummy", "--headless --frames 5 --screenshot '" + shot.string() + "'", folder.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    ExpectScreenshot(shot);
}

TEST(Window, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    testing_support::TempFolder folder("window");
    fs::path shot = folder.path() / "frame.png";
    // Both display variables are removed for the child alone, so the test gives the same result
    // when started from a desktop session.
    GameRun run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy",
                      "--frames 3 --screenshot '" + shot.string() + "'", folder.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("running headless"), std::string::npos) << run.errors;
    ExpectScreenshot(shot);
}

TEST(Window, TheWindowedGameDrawsFramesOnAVirtualDisplayAndWritesItsScreenshot) {
    if (!testing_support::VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    // Declared before the run and held to the end of the test, so the server is there for as long
    // as the game draws.
    testing_support::VirtualDisplay x;
    if (x.display().empty()) GTEST_SKIP() << "the virtual X server did not start";
    testing_support::TempFolder folder("window");
    fs::path shot = folder.path() / "window.png";
    GameRun run = RunGame("DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy",
                      "--frames 20 --screenshot '" + shot.string() + "'", folder.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    // A fall back to headless would also exit with 0 and write a picture; the absence of this
    // message is what shows that a window was used.
    EXPECT_EQ(run.errors.find("running headless"), std::string::npos) << run.errors;
    ExpectScreenshot(shot);
}

TEST(Window, TheSoundLibrarysOwnLinesGoToTheLogOnceAndTheWindowHasItsIcon) {
    if (!testing_support::VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    testing_support::VirtualDisplay x;
    if (x.display().empty()) GTEST_SKIP() << "the virtual X server did not start";
    testing_support::TempFolder folder("window");
    // ALSA itself, as on a desktop; without a sound card it prints its lines (none with one)
    GameRun run = RunGame("DISPLAY=" + x.display() + " SDL_AUDIODRIVER=alsa", "--frames 5", folder.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    std::istringstream lines(run.errors);
    int libraryLines = 0;
    for (std::string line; std::getline(lines, line);) {
        // With a start position of 0, rfind matches only at the beginning of the line, so the same
        // words further along do not count as raw output.
        EXPECT_NE(line.rfind("ALSA lib", 0), 0u) << "printed raw: " << line;
        libraryLines += line.find("the sound library's own messages") != std::string::npos ? 1 : 0;
    }
    // Zero passes as well as one, since a machine with a sound card has nothing to report.
    EXPECT_LE(libraryLines, 1) << run.errors;
    EXPECT_EQ(run.errors.find("window: the icon"), std::string::npos) << run.errors;
}

// what the application's pause notifications told a behaviour
class PauseRecorder final : public engine::Behaviour {
public:
    std::vector<bool> told;
    void OnApplicationPause(bool paused) override { told.push_back(paused); }
};

// DISPLAY names the virtual server while the test runs
class DisplayFor {
public:
    explicit DisplayFor(const std::string& display) {
        // The value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("DISPLAY")) old_ = old;
        setenv("DISPLAY", display.c_str(), 1);
    }
    ~DisplayFor() {
        // An empty string stands for no earlier value, so a DISPLAY that was set but empty is also
        // removed.
        if (old_.empty()) {
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

// Queues the event under this window's ID and pumps at once, so its effects can be checked on
// return. SDL_PushEvent returns 1 when queued, 0 when filtered out and negative on an error.
void SendWindowEvent(engine::Window& window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.windowID = SDL_GetWindowID(window.handle());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    window.PumpEvents();
}

TEST(Window, MinimisingTheWindowPausesTheApplicationAndRestoringItResumesIt) {
    if (!testing_support::VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    testing_support::VirtualDisplay x;
    if (x.display().empty()) GTEST_SKIP() << "the virtual X server did not start";
    engine::Runtime::ResetForTests();
    {
        const DisplayFor display(x.display());
        std::string error;
        std::unique_ptr<engine::Window> window = engine::Window::Open({}, &error);
        ASSERT_NE(window, nullptr) << error;
        auto* listener = engine::GameObject::Create("listener")->AddComponent<PauseRecorder>();
        // Handles what opening the window queued, then drops any notifications from it, so the
        // list below holds only the test's own events.
        window->PumpEvents();
        listener->told.clear();

        SendWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
        EXPECT_TRUE(engine::Runtime::IsApplicationPaused());
        SendWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
        EXPECT_FALSE(engine::Runtime::IsApplicationPaused());
        // a window restored from being maximised was never in the background
        SendWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
        // Three events leave two entries: the minimise adds true, the first restore false, and the
        // second restore nothing because the application was already running.
        EXPECT_EQ(listener->told, (std::vector<bool>{true, false}));
    }
    engine::Runtime::ResetForTests();
}

}  // namespace
