/*
 * Finds clips by name in the library and shows or plays them through an animator and a sprite on
 * the same object. Both Init forms go through Show for the still picture, while Play hands the
 * clip to the animator.
 */
#include "ui/SpriteAnimatorCtrl.h"

#include "engine/object/GameObject.h"
#include "engine/sprites/CollectionSprite.h"

// Looked up on first use and kept; the search runs again if the reference has become empty.
engine::SpriteAnimator* SpriteAnimatorCtrl::Animator() {
    if (!animator_) {
        animator_ = gameObject()->GetComponent<engine::SpriteAnimator>();
        if (!animator_) animator_ = gameObject()->AddComponent<engine::SpriteAnimator>();
    }
    return animator_.get();
}

engine::CollectionSprite* SpriteAnimatorCtrl::Sprite() {
    if (!sprite_) {
        sprite_ = gameObject()->GetComponent<engine::CollectionSprite>();
        if (!sprite_) sprite_ = gameObject()->AddComponent<engine::CollectionSprite>();
    }
    return sprite_.get();
}

void SpriteAnimatorCtrl::Init() {
    Show(Library.empty() ? nullptr : &Library.front());
    // Plays ClipName, which need not be the clip whose first frame was just shown.
    if (PlayAutomatically) Play();
}

void SpriteAnimatorCtrl::Init(const std::string& clipName) {
    ClipName = clipName;
    Show(Find(clipName));
}

void SpriteAnimatorCtrl::Play() { Play(ClipName); }

void SpriteAnimatorCtrl::Play(const std::string& clipName) {
    // An unknown name is ignored, and the animator is left as it was.
    if (const engine::SpriteAnimationClip* clip = Find(clipName)) Animator()->Play(*clip);
}

// The first of equal names wins. The pointer leads into Library, so it must not be kept across a
// change of that list.
const engine::SpriteAnimationClip* SpriteAnimatorCtrl::Find(const std::string& clipName) const {
    for (const engine::SpriteAnimationClip& clip : Library) {
        if (clip.name == clipName) return &clip;
    }
    return nullptr;
}

void SpriteAnimatorCtrl::Show(const engine::SpriteAnimationClip* clip) {
    engine::CollectionSprite* sprite = Sprite();
    // Without a clip or frames the old picture stays, but colour and order still apply.
    if (clip && !clip->frames.empty()) sprite->SetSprite(clip->frames.front());
    sprite->SetColor(SpriteColor);
    if (engine::SpriteRenderer* renderer = sprite->spriteRenderer()) renderer->SetSortingOrder(SortingOrder);
}
