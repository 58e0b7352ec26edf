#pragma once
// Input: the keyboard and the fingers on the screen as the game reads them during a frame.
//
// Events come from the platform backend (the window) or from a test at any time and are
// queued; the frame loop's input phase (FrameStart) applies the queue, so every behaviour
// sees the same state for the whole frame.
//
// Feeding (what a backend or a test calls):
//   Keys    PostKeyDown / PostKeyUp (PostKeyPress = both). A press and a release that both
//           arrive before one input phase both count in that frame.
//   Fingers PostTouchDown(finger, position) when a finger (or the mouse's left button)
//           goes down, PostTouchMove while it moves, PostTouchUp where it is lifted,
//           PostTouchCancel when the platform takes it away. PostTap = down then up.
//           - Positions are screen pixels with the origin at the bottom-left corner and y
//             going up (a window backend turns its top-left y into height - y).
//           - Finger ids are the backend's: unique among the fingers down at one time,
//             reusable after the lift. The window maps the mouse to finger 0.
//           - Every finger that goes down is seen as Began in exactly one frame, and its
//             lift as Ended in a later frame, even when down and up arrive before the same
//             input phase (a quick tap is never lost); the events after such a lift wait.
//           - A down for a finger that is already down moves it; a move or up for a finger
//             that is not down is ignored.
//
// Reading (any behaviour, during the frame):
//   touchCount() / GetTouch(i) / touches(): the fingers of this frame in engine order, the
//   order in which they went down (a finger keeps its place while it stays down). Phases:
//   Began (went down this frame), Moved (moved this frame), Stationary, Ended (lifted this
//   frame, at its lift position), Canceled. Ended and Canceled touches are gone next frame.
//   GetKey / GetKeyDown / GetKeyUp: held, went down this frame, released this frame.
//   Escape is the back key; the arrow keys and W, A, S, D move, Space fires on a desktop;
//   R, Q, E, G, left Shift, 1 and 2 are the desktop's battle buttons.
//
// Main thread only.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

enum class KeyCode {
    Escape,  // the back key
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    W,
    A,
    S,
    D,
    Space,
    R,
    Q,
    E,
    G,
    LeftShift,
    Alpha1,
    Alpha2,
    F,
    C,
    Tab,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // keys, for the current frame
    static bool GetKey(KeyCode key);      // held down
    static bool GetKeyDown(KeyCode key);  // went down in this frame
    static bool GetKeyUp(KeyCode key);    // released in this frame

    // fingers, for the current frame
    static int touchCount();
    // Asserts on an index out of range.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // feeding keys: applied at the next input phase
    static void PostKeyDown(KeyCode key);
    static void PostKeyUp(KeyCode key);
    // a full press and release, seen as both in the next frame
    static void PostKeyPress(KeyCode key);

    // feeding fingers: applied at the next input phase
    static void PostTouchDown(int fingerId, const Vector2& position);
    static void PostTouchMove(int fingerId, const Vector2& position);
    static void PostTouchUp(int fingerId, const Vector2& position);
    static void PostTouchCancel(int fingerId);
    // down and up at one place: Began in the next frame, Ended in the one after
    static void PostTap(const Vector2& position, int fingerId = 0);

    // the frame loop's input phase
    static void BeginFrame();

    // no key held, no finger down, nothing queued; also run by Runtime::ResetForTests
    static void Reset();

private:
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Tab) + 1;

    struct KeyEvent {
        KeyCode key;
        bool down;
    };

    enum class FingerEvent { Down, Move, Up, Cancel };
    struct TouchEvent {
        int fingerId;
        Vector2 position;
        FingerEvent kind;
    };

    struct State {
        std::array<bool, KeyCount> held{};
        std::array<bool, KeyCount> pressed{};
        std::array<bool, KeyCount> released{};
        std::vector<KeyEvent> pending;

        std::vector<Touch> touches;
        std::vector<TouchEvent> touchEvents;
        std::vector<TouchEvent> touchEventsLater;  // scratch: events that wait a frame
        std::vector<int> liftedThisFrame;          // scratch: fingers whose lift waits
    };

    static State& Current();
    static void ApplyKeys(State& state);
    static void ApplyTouches(State& state);
    static Touch* FindTouch(State& state, int fingerId);
};

}  // namespace engine
