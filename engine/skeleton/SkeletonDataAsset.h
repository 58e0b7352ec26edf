#pragma once
// SkeletonDataAsset: a rig loaded from "Anims/{name}" (a .json file of the resources
// folder). The resource store keeps the loaded data as the prototype; every SkeletonAnimation
// made from it gets its own skeleton and animation state over that shared data.
// A missing or bad file logs one error naming the file and the element, and gives an empty
// skeleton (no bones, nothing drawn, every animation unknown).

#include <memory>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataAsset final : public Object {
public:
    explicit SkeletonDataAsset(std::shared_ptr<const SkeletonData> data);

    // never null
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // the prototype for name, loaded on first use; an empty skeleton when it cannot load
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    static const std::shared_ptr<const SkeletonData>& Empty();

private:
    std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine
