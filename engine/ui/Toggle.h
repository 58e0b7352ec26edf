#pragma once
// Toggle: an on/off switch. A click flips it while it is interactable (itself, and every canvas
// group above lets it); the check graphic shows only while it is on. In a toggle group at most
// one toggle is on: turning one on turns the others off, and the one that is on cannot be
// turned off by a click unless the group allows switching off.

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Behaviour, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Tells onValueChanged only when the value changes.
    void SetIsOn(bool value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;

    Graphic* checkGraphic() const { return check_.get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    void SetOnValueChanged(std::function<void(bool)> action) { onValueChanged_ = std::move(action); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowCheck();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<Graphic> check_;
    Ref<ToggleGroup> group_;
    std::function<void(bool)> onValueChanged_;
};

class ToggleGroup final : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // run by a toggle of the group that turned on
    void NotifyToggleOn(Toggle* on);
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    bool AnyTogglesOn() const;

private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
