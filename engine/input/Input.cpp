/*
 * Turns queued key and finger events into a snapshot that holds for one frame. The Post functions
 * only append to queues in the single shared State; BeginFrame replays those queues into the
 * snapshot, and the Get functions read it. Keys are applied completely in one pass. Finger events
 * can be held over to the next pass, so that a touch's beginning and its lift land in different
 * frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

// The hooks are registered by whichever Input function is called first. The static initialiser
// runs once, so later calls add no duplicates.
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

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

// The reference points into the touch list, so use it only until the next BeginFrame or Reset
// changes that list.
const Touch& Input::GetTouch(int index) {
    const State& state = Current();
    assert(index >= 0 && index < static_cast<int>(state.touches.size()));
    return state.touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Current().touches; }

void Input::PostKeyDown(KeyCode key) { Current().pending.push_back({key, true}); }

void Input::PostKeyUp(KeyCode key) { Current().pending.push_back({key, false}); }

// The order matters: with the release queued first, the key would stay held afterwards.
void Input::PostKeyPress(KeyCode key) {
    PostKeyDown(key);
    PostKeyUp(key);
}

void Input::PostTouchDown(int fingerId, const Vector2& position) {
    Current().touchEvents.push_back({fingerId, position, FingerEvent::Down});
}

void Input::PostTouchMove(int fingerId, const Vector2& position) {
    Current().touchEvents.push_back({fingerId, position, FingerEvent::Move});
}

void Input::PostTouchUp(int fingerId, const Vector2& position) {
    Current().touchEvents.push_back({fingerId, position, FingerEvent::Up});
}

void Input::PostTouchCancel(int fingerId) {
    // The zero position is a filler; ApplyTouches does not read the position of a Cancel.
    Current().touchEvents.push_back({fingerId, Vector2::zero(), FingerEvent::Cancel});
}

void Input::PostTap(const Vector2& position, int fingerId) {
    PostTouchDown(fingerId, position);
    PostTouchUp(fingerId, position);
}

void Input::BeginFrame() {
    State& state = Current();
    ApplyKeys(state);
    ApplyTouches(state);
}

void Input::ApplyKeys(State& state) {
    // Pressed and released describe one frame only, so they are cleared before the replay, while
    // held carries over.
    state.pressed.fill(false);
    state.released.fill(false);
    for (const KeyEvent& event : state.pending) {
        const std::size_t i = Index(event.key);
        if (event.down) {
            // Only a change from up to down counts, so a repeated down for a held key raises no
            // new press. Down then up in one queue leaves pressed and released true and held
            // false.
            if (!state.held[i]) state.pressed[i] = true;
            state.held[i] = true;
        } else {
            if (state.held[i]) state.released[i] = true;
            state.held[i] = false;
        }
    }
    state.pending.clear();
}

// The pointer goes into state.touches and is invalid once that vector grows or erases. Null means
// the finger is not down.
Touch* Input::FindTouch(State& state, int fingerId) {
    for (Touch& touch : state.touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

// A tap takes three passes. Down and Up arrive together: the first pass shows Began and postpones
// the Up, the second replays it as Ended, and the third erases the touch.
void Input::ApplyTouches(State& state) {
    // last frame's lifts are gone; whatever stays down is still until an event says otherwise
    std::erase_if(state.touches, [](const Touch& touch) { return IsOver(touch.phase); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }

    // A finger whose lift (or second life) cannot show in this frame keeps every later event
    // of its own for the next input phase, so its events stay in order.
    state.touchEventsLater.clear();
    state.liftedThisFrame.clear();
    auto waits = [&state](int fingerId) {
        return std::find(state.liftedThisFrame.begin(), state.liftedThisFrame.end(), fingerId) !=
               state.liftedThisFrame.end();
    };
    // Recording the finger makes waits() true for the rest of the pass, so a later Down cannot
    // overtake the postponed lift.
    auto postpone = [&state](const TouchEvent& event) {
        state.touchEventsLater.push_back(event);
        state.liftedThisFrame.push_back(event.fingerId);
    };

    for (const TouchEvent& event : state.touchEvents) {
        if (waits(event.fingerId)) {
            state.touchEventsLater.push_back(event);
            continue;
        }
        Touch* touch = FindTouch(state, event.fingerId);
        // Lifts from the last frame were erased above, so this touch ended during this very pass.
        // Its Ended must be seen before the same finger id can begin again.
        if (touch && IsOver(touch->phase)) {
            postpone(event);
            continue;
        }
        switch (event.kind) {
            case FingerEvent::Down:
                if (!touch) {
                    state.touches.push_back({event.fingerId, event.position, Vector2::zero(), TouchPhase::Began});
                    break;
                }
                [[fallthrough]];  // already down: the platform repeated itself, a move
            case FingerEvent::Move:
                if (!touch) break;
                // Deltas add up over several moves in one frame: from 10 to 14 to 20 gives 4 + 6 =
                // 10.
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                // A finger that went down in this frame stays Began even when it also moved; only
                // its position and delta show the move.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                break;
            case FingerEvent::Up:
            case FingerEvent::Cancel:
                if (!touch) break;
                if (touch->phase == TouchPhase::Began) {
                    postpone(event);
                    break;
                }
                if (event.kind == FingerEvent::Up) {
                    touch->deltaPosition += event.position - touch->position;
                    touch->position = event.position;
                    touch->phase = TouchPhase::Ended;
                } else {
                    // The touch keeps its last known position, as a Cancel brings none.
                    touch->phase = TouchPhase::Canceled;
                }
                break;
        }
    }
    // Postponed events become the head of the queue, ahead of whatever is posted before the next
    // pass. The clear below then drops the events already replayed.
    state.touchEvents.swap(state.touchEventsLater);
    state.touchEventsLater.clear();
}

void Input::Reset() {
    State& state = Current();
    state.held.fill(false);
    state.pressed.fill(false);
    state.released.fill(false);
    state.pending.clear();
    state.touches.clear();
    state.touchEvents.clear();
    state.touchEventsLater.clear();
    state.liftedThisFrame.clear();
}

}  // namespace engine
