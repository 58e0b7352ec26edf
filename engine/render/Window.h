#pragma once
// Window: the game's desktop window and its events. Mouse and touch become fingers of
// engine/input (the left mouse button is finger 0; touch fingers follow from 1), with
// positions in drawable pixels from the bottom-left; Escape is the back key; the arrow
// keys, W, A, S, D and Space go to Input as keys; F11 toggles full screen; F12 asks for a
// screenshot; closing the window ends PumpEvents. The screen size follows the drawable size.
// Minimising the window pauses the application (Runtime::SetApplicationPause) and restoring
// it resumes the application.
// One window per process; main thread only.

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::string title = "On Air";
        // a PNG shown as the window's icon; none (or one that cannot be read, logged): the
        // desktop's default
        std::filesystem::path icon;
    };

    // The open window, or nullptr with the reason in error when there is no display.
    static std::unique_ptr<Window> Open(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every waiting event; false once the window was asked to close.
    bool PumpEvents();
    void ToggleFullScreen();
    // Whether F12 was pressed since the last call.
    bool TakeScreenshotRequest();

    SDL_Window* handle() const { return window_; }
    // the drawable size in pixels (larger than the window's size on high-density displays)
    void DrawableSize(int& width, int& height) const;

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    void Handle(const SDL_Event& event);
    void UpdateScreenSize() const;
    // window points to drawable pixels from the bottom-left
    void ToPixels(float x, float y, float& outX, float& outY) const;

    SDL_Window* window_ = nullptr;
    bool closed_ = false;
    bool screenshotRequested_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
