/*
 * Flips toggles and keeps a group down to one that is on. Clicks and group notices both go through
 * SetIsOn, which stores the value, redraws the check, tells the group and runs the action last.
 * The group holds Refs, so entries whose toggle is gone are skipped.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    // Stored before the group and the action run, so both already see the new state.
    isOn_ = value;
    ShowCheck();
    if (isOn_ && group_) group_->NotifyToggleOn(this);
    // a copy: the action may destroy this toggle
    if (onValueChanged_) {
        const auto action = onValueChanged_;
        action(value);
    }
}

bool Toggle::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    check_ = graphic;
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving comes first, so the old group no longer switches this toggle.
    if (group_) group_->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* check = check_.get()) check->SetEnabled(isOn_);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    for (const Ref<Toggle>& toggle : toggles_) {
        // Turning one off never notifies the group, so this cannot recurse.
        if (Toggle* other = toggle.get(); other && other != on) other->SetIsOn(false);
    }
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Entries whose toggle is gone are dropped in the same pass.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

}  // namespace engine
