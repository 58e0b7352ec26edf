/*
 * Plays registered animation clips as pooled-style sprite effects, with clips shared by name
 * across all effects. The named Play resets the effect, sets its look and then calls the plain
 * Play, which looks the clip up and takes the play time and loop flag from it. BaseEffect's
 * coroutine then drives UpdateEffect, where the effect also moves to its parent and takes its
 * drawing order.
 */
#include "ui/AnimEffect.h"

#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/base/StringHash.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "world/SortingLayerUtil.h"

namespace {

using Controllers = std::unordered_map<std::string, std::shared_ptr<const engine::AnimationClip>, engine::StringHash,
                                       std::equal_to<>>;

Controllers& Registered() {
    static Controllers controllers;
    return controllers;
}

}  // namespace

// A null clip can be stored, but Play treats it like a name that was not registered.
void AnimEffect::RegisterController(const std::string& name, std::shared_ptr<const engine::AnimationClip> clip) {
    Registered()[name] = std::move(clip);
}

void AnimEffect::ClearControllers() { Registered().clear(); }

void AnimEffect::Init() {
    SpriteEffect::Init();
    if (!Anim) {
        Anim = gameObject()->GetComponent<engine::ClipAnimation>();
        if (!Anim) Anim = gameObject()->AddComponent<engine::ClipAnimation>();
    }
    AnimName.clear();
    Parent = nullptr;
    ParentSortingGroup = nullptr;
}

void AnimEffect::Remove() {
    if (engine::ClipAnimation* anim = Anim.get()) anim->Stop();
    SpriteEffect::Remove();
}

void AnimEffect::SetFlip(bool flip) {
    if (engine::SpriteRenderer* renderer = Sprite.get()) renderer->SetFlipX(flip);
}

void AnimEffect::Play(const std::string& animName, float alpha, std::optional<engine::Color> color, bool flip,
                      int sortingOrder) {
    // Init forgets the name and the parent, so it must run before AnimName is set, and SetFollow
    // must be called after this method, not before it.
    Init();
    if (!animName.empty()) {
        AnimName = animName;
        SetFlip(flip);
        SetColor(color.value_or(engine::Color::white()));
        // Set after the colour, so that the alpha argument has the last word.
        SetAlpha(alpha);
        if (engine::SpriteRenderer* renderer = Sprite.get()) {
            renderer->SetSortingLayerID(SortingLayerUtil::OBJECT_ID());
            renderer->SetSortingOrder(sortingOrder);
        }
    }
    Play();
}

void AnimEffect::SetFollow(engine::Transform* parent) {
    Parent = parent;
    ParentSortingGroup = parent ? parent->GetComponent<engine::SortingGroup>() : nullptr;
}

void AnimEffect::Play() {
    const auto found = Registered().find(AnimName);
    engine::ClipAnimation* anim = Anim.get();
    if (found != Registered().end() && found->second && anim) {
        const engine::AnimationClip& clip = *found->second;
        anim->AddClip(found->second, AnimName);
        // Stopping first makes a clip that is already running start again from its beginning.
        anim->Stop(AnimName);
        anim->Play(AnimName);
        PlayTime = clip.length();
        Loop = clip.wrapMode == engine::WrapMode::Loop;
    }
    // Comes last because the base coroutine reads PlayTime and Loop to decide how long the effect
    // lives.
    BaseEffect::Play();
}

void AnimEffect::UpdateEffect() {
    BaseEffect::UpdateEffect();
    if (engine::Transform* parent = Parent.get()) Trans->SetPosition(parent->position());
    if (engine::SortingGroup* group = ParentSortingGroup.get()) {
        if (engine::SpriteRenderer* renderer = Sprite.get()) {
            renderer->SetSortingLayerID(SortingLayerUtil::OBJECT_ID());
            // Read again each frame, so a parent whose order changes from 7 to 12 moves the effect
            // from 8 to 13.
            renderer->SetSortingOrder(group->sortingOrder() + 1);
        }
    }
}
