#pragma once
// AnimCtrl: a handle on the object's clip animation for templates and tools. The first read of
// Anim() that finds the component caches it and lists the names of its clip states in Clips,
// in the order they were added.

#include <string>
#include <vector>

#include "engine/animation/ClipAnimation.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class AnimCtrl : public engine::Behaviour {
public:
    // nullptr while the object has no clip animation
    engine::ClipAnimation* Anim();
    const std::vector<std::string>& Clips() const { return clips_; }

private:
    engine::Ref<engine::ClipAnimation> anim_;
    std::vector<std::string> clips_;
};
