#include "engine/input/Input.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
}  // namespace

Input::State& Input::Current() {
    static State state;
    // The frame loop applies the queue at the start of every frame; a test reset empties it.
    static const bool hooked = [] {
        Runtime::AddHook(FramePhase::FrameStart, &Input::BeginFrame);
        Runtime::AddResetHook(&Input::Reset);
        return true;
    }();
    (void)hooked;
    return state;
}

bool Input::GetKey(KeyCode key) { return Current().held[Index(key)]; }

bool Input::GetKeyDown(KeyCode key) { return Current().pressed[Index(key)]; }

bool Input::GetKeyUp(KeyCode key) { return Current().released[Index(key)]; }

void Input::PostKeyDown(KeyCode key) { Current().pending.push_back({key, true}); }

void Input::PostKeyUp(KeyCode key) { Current().pending.push_back({key, false}); }

void Input::PostKeyPress(KeyCode key) {
    PostKeyDown(key);
    PostKeyUp(key);
}

void Input::BeginFrame() {
    State& state = Current();
    state.pressed.fill(false);
    state.released.fill(false);
    for (const KeyEvent& event : state.pending) {
        const std::size_t i = Index(event.key);
        if (event.down) {
            if (!state.held[i]) state.pressed[i] = true;
            state.held[i] = true;
        } else {
            if (state.held[i]) state.released[i] = true;
            state.held[i] = false;
        }
    }
    state.pending.clear();
}

void Input::Reset() {
    State& state = Current();
    state.held.fill(false);
    state.pressed.fill(false);
    state.released.fill(false);
    state.pending.clear();
}

}  // namespace engine
