#pragma once
// Button: a tappable UI piece. A tap (from the touch backend, or Click() in tests) runs the
// click action only while the button is interactable, enabled and on an active object, and
// every canvas group above it lets it interact.
//
// The click action may destroy the button's own window: Click() touches nothing of the
// button after the action has run.

#include <functional>

#include "engine/object/Behaviour.h"

namespace engine {

class Button final : public Behaviour {
public:
    using Action = std::function<void()>;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    const Action& onClick() const { return onClick_; }
    void SetOnClick(Action action) { onClick_ = std::move(action); }

    // whether a tap would run the action now
    bool IsInteractable() const;
    // A tap; returns whether the action ran.
    bool Click();

private:
    Action onClick_;
    bool interactable_ = true;
};

}  // namespace engine
