#pragma once
// SpriteAnimatorCtrl: the set-up of a sprite frame animation on its object: which clip of its
// library it plays, in what colour and sorting order, and whether it starts by itself. The
// animator and the sprite are taken from the same object, added when missing.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sprites/SpriteAnimation.h"

namespace engine {
class CollectionSprite;
}

class SpriteAnimatorCtrl final : public engine::Component {
public:
    std::string ClipName;
    engine::Color SpriteColor = engine::Color::white();
    bool PlayAutomatically = false;
    int SortingOrder = 0;
    // the clips the animator can play, the first one first
    std::vector<engine::SpriteAnimationClip> Library;

    // The first frame of the library's first clip shown in the colour and order; plays ClipName
    // at once when PlayAutomatically.
    void Init();
    // keeps the clip name and shows that clip's first frame the same way
    void Init(const std::string& clipName);
    void Play();
    void Play(const std::string& clipName);

    engine::SpriteAnimator* Animator();
    engine::CollectionSprite* Sprite();

private:
    const engine::SpriteAnimationClip* Find(const std::string& clipName) const;
    void Show(const engine::SpriteAnimationClip* clip);

    engine::Ref<engine::SpriteAnimator> animator_;
    engine::Ref<engine::CollectionSprite> sprite_;
};
