/*
 * Opens an SDL window and turns SDL's event queue into calls on Input, Screen and Runtime. The
 * caller runs PumpEvents, which hands each queued event to Handle; keys then pass through KeyFor,
 * and mouse and touch positions through ToPixels, before they are posted. Closing and screenshots
 * are kept as flags for the caller to read, through the result of PumpEvents and through
 * TakeScreenshotRequest. The object holds the SDL window and one start of the video subsystem, and
 * its destructor gives both back.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Touch fingers get ids above the mouse's finger 0.
constexpr int kFirstTouchFinger = 1;

// Matches the key's symbol, not its place on the keyboard, so on another layout W, A, S and D
// follow the letters. A key without a case gives nullopt and Handle drops it. F11 and F12 have no
// case: Handle takes them first on the way down, and their release posts nothing.
std::optional<KeyCode> KeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_q:
            return KeyCode::Q;
        case SDLK_e:
            return KeyCode::E;
        case SDLK_g:
            return KeyCode::G;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_1:
            return KeyCode::Alpha1;
        case SDLK_2:
            return KeyCode::Alpha2;
        case SDLK_f:
            return KeyCode::F;
        case SDLK_c:
            return KeyCode::C;
        case SDLK_TAB:
            return KeyCode::Tab;
        default:
            return std::nullopt;
    }
}

// The mask keeps the low 30 bits, so the cast to int cannot overflow and the result is at least 1,
// clear of the mouse's 0. SDL id 5 gives finger 6, and the same again for that touch's moves and
// release.
int TouchFinger(SDL_FingerID id) { return kFirstTouchFinger + static_cast<int>(id & 0x3fffffff); }

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    auto fail = [error](std::string reason) -> std::unique_ptr<Window> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    // Touches are handled as fingers of their own, not as a pretend mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL can start with a driver that shows nothing, so a successful init does not prove there is
    // a display.
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display (video driver '" + std::string(driver ? driver : "none") + "')");
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // Copied before the shutdown, since later SDL calls may change what SDL_GetError reports.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(reason);
    }
    if (!options.icon.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
            SDL_SetWindowIcon(window, icon);
            // SDL keeps its own copy of the icon's pixels, so the surface is freed here.
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("window: the icon " + options.icon.string() + " cannot be read: " + IMG_GetError());
        }
    }
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Window> opened(new Window(window));
    opened->UpdateScreenSize();
    return opened;
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// closed_ is never set back, so once a quit event was handled every later call returns false too.
bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    return !closed_;
}

void Window::ToggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Screen::SetFullScreen(!full);
    // Screen gets the new size at once instead of waiting for the size event.
    UpdateScreenSize();
}

// Reading clears the flag, so several F12 presses between two calls make one request.
bool Window::TakeScreenshotRequest() {
    bool requested = screenshotRequested_;
    screenshotRequested_ = false;
    return requested;
}

void Window::DrawableSize(int& width, int& height) const { SDL_GetWindowSizeInPixels(window_, &width, &height); }

void Window::UpdateScreenSize() const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    Screen::SetSize(w, h);
}

// Scales each axis by drawable size over window size, then flips y, because SDL counts from the
// top. With a 1280x720 window and a 2560x1440 drawable, the point (100, 50) becomes x = 200 and y
// = 1440 - 100 = 1340. A window side of 0 uses scale 1 to avoid dividing by zero.
void Window::ToPixels(float x, float y, float& outX, float& outY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    DrawableSize(pw, ph);
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    outX = x * sx;
    outY = static_cast<float>(ph) - y * sy;
}

void Window::Handle(const SDL_Event& event) {
    float x = 0.0f, y = 0.0f;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            // a minimised window is the desktop's application in the background
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Runtime::SetApplicationPause(true);
            // SDL also sends this when a maximised window returns to normal size, so false can
            // arrive without a true before it.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) Runtime::SetApplicationPause(false);
            // The button's release may go to another window, so the drag is cancelled now;
            // clearing mouseDown_ stops later motion from continuing it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                Input::PostTouchCancel(0);
                mouseDown_ = false;
            }
            break;
        case SDL_KEYDOWN:
            // A held key posts one key down, and holding F11 toggles once.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) {
                ToggleFullScreen();
            } else if (event.key.keysym.sym == SDLK_F12) {
                screenshotRequested_ = true;
            } else if (auto key = KeyFor(event.key.keysym.sym)) {
                Input::PostKeyDown(*key);
            }
            break;
        case SDL_KEYUP:
            if (auto key = KeyFor(event.key.keysym.sym)) Input::PostKeyUp(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
            Input::PostTouchDown(0, {x, y});
            mouseDown_ = true;
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering, which has no counterpart among fingers.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), x, y);
            Input::PostTouchMove(0, {x, y});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
            Input::PostTouchUp(0, {x, y});
            mouseDown_ = false;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions come as 0..1 of the window.
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            // ToPixels expects window points, so the fraction is scaled up first: 0.5 of a
            // 1280-point width is 640.
            ToPixels(event.tfinger.x * static_cast<float>(ww), event.tfinger.y * static_cast<float>(wh), x, y);
            int finger = TouchFinger(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) Input::PostTouchDown(finger, {x, y});
            if (event.type == SDL_FINGERMOTION) Input::PostTouchMove(finger, {x, y});
            if (event.type == SDL_FINGERUP) Input::PostTouchUp(finger, {x, y});
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
