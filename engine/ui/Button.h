#pragma once
// Button: a tappable UI piece. A tap (a click from the event system, or Click() in tests)
// runs the click action only while the button is interactable, enabled and on an active
// object, and every canvas group above it lets it interact.
//
// Transitions: the target graphic (the Image on the button's object unless set) is tinted
// by the colour of the state (normal, highlighted under a finger, pressed, disabled) and
// the object is scaled by pressedScale while pressed. The click sound hook runs on each
// click that runs the action.
//
// The click action may destroy the button's own window: Click() touches nothing of the
// button after the action has run.

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {


class Button final : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    using Action = std::function<void()>;
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);

    const Action& onClick() const { return onClick_; }
    void SetOnClick(Action action) { onClick_ = std::move(action); }

    // whether a tap would run the action now
    bool IsInteractable() const;
    // A tap; returns whether the action ran.
    bool Click();

    // transitions
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    struct Colors {
        Color normal = Color::white();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    const Colors& colors() const { return colors_; }
    void SetColors(const Colors& value);
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float value) { pressedScale_ = value; }
    State state() const;
    // The colour the target graphic shows in the current state (its own colour times the state's).
    Color TintNow() const;

    // the game's click sound; one for every button
    static void SetClickSound(std::function<void(Button&)> sound) { clickSound_ = std::move(sound); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();

    Action onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Ref<Graphic> target_;
    Colors colors_;
    float pressedScale_ = 0.95f;
    Vector3 restScale_{1.0f, 1.0f, 1.0f};
    bool scaled_ = false;
    State shown_ = State::Normal;
    static inline std::function<void(Button&)> clickSound_;
};

}  // namespace engine
