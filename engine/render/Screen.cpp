/*
 * Holds the screen's values in one process-wide state that the getters read and the setters
 * change. The first access to that state also registers Reset as a runtime reset hook.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    bool fullScreen = false;
};

ScreenState& State() {
    static ScreenState state;
    // A static initialiser runs once, so the hook is registered a single time however often State
    // is called.
    static const bool hooked = [] {
        Runtime::AddResetHook(&Screen::Reset);
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: ignored a size of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) {
    // This form also rejects NaN, which a test for dpi <= 0 would let through.
    if (!(dpi > 0.0f)) return;
    State().dpi = dpi;
}

void Screen::SetFullScreen(bool value) { State().fullScreen = value; }

// Assigns into the existing object, so the hook stays registered.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
