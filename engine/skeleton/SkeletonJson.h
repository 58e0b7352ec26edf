#pragma once
// SkeletonJson: reads our skeleton format (see README.md) into SkeletonData. Anything wrong
// (not JSON, a missing or unknown bone, slot, skin attachment or event, a bad value) gives
// nullptr and an error naming the source and the element, e.g.
// "Anims/hero: slots[3] 'gun': unknown bone 'hand_R'".

#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonJson {
public:
    // name: what the error names (the resource path)
    static std::unique_ptr<SkeletonData> Read(std::string_view text, std::string_view name, std::string* error);
};

}  // namespace engine
