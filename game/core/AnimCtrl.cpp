/*
 * Clip names are gathered only in a call that finds the component, so the list is empty before
 * that.
 */
#include "core/AnimCtrl.h"

engine::ClipAnimation* AnimCtrl::Anim() {
    if (!anim_) {
        anim_ = GetComponent<engine::ClipAnimation>();
        if (anim_) {
            for (const auto& state : anim_->states()) clips_.push_back(state->name());
        }
    }
    return anim_.get();
}
