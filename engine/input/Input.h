#pragma once
// Keyboard state as the game reads it during a frame. Key events come from the platform
// backend (or from a test) at any time and are queued; the frame loop's input phase
// applies the queue, so every behaviour sees the same state for the whole frame.
// A press and a release that both arrive before one input phase both count in that frame.

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

enum class KeyCode {
    Escape,  // the back key
};

class Input {
public:
    // queries for the current frame
    static bool GetKey(KeyCode key);      // held down
    static bool GetKeyDown(KeyCode key);  // went down in this frame
    static bool GetKeyUp(KeyCode key);    // released in this frame

    // feeding: backends and tests post events, applied at the next input phase
    static void PostKeyDown(KeyCode key);
    static void PostKeyUp(KeyCode key);
    // a full press and release, seen as both in the next frame
    static void PostKeyPress(KeyCode key);

    // the frame loop's input phase
    static void BeginFrame();

    // no key held, nothing queued; also run by Runtime::ResetForTests
    static void Reset();

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Escape) + 1;

    struct KeyEvent {
        KeyCode key;
        bool down;
    };

    struct State {
        std::array<bool, KeyCount> held{};
        std::array<bool, KeyCount> pressed{};
        std::array<bool, KeyCount> released{};
        std::vector<KeyEvent> pending;
    };

    static State& Current();
};

}  // namespace engine
