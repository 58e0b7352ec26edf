/*
 * Tops up a skeleton's list of part renderers to the number asked for, then hands the list to the
 * skeleton. It can be called again on the same skeleton: the separator and its living parts are
 * reused, and only missing parts are made.
 */
#include "engine/skeleton/SkeletonRenderSeparator.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"

namespace engine {

SkeletonRenderSeparator* SkeletonRenderSeparator::AddToSkeletonRenderer(SkeletonAnimation* skeleton, int sortingLayerID,
                                                                        int extraPartsRenderers, int sortingOrderIncrement,
                                                                        int baseSortingOrder, bool addMinimumPartsRenderers) {
    if (!skeleton) return nullptr;
    GameObject* owner = skeleton->gameObject();
    auto* separator = owner->GetComponent<SkeletonRenderSeparator>();
    if (!separator) separator = owner->AddComponent<SkeletonRenderSeparator>();
    // Destroyed parts go first, so that the count below covers living ones only.
    std::erase_if(separator->parts_, [](const Ref<SkeletonPartsRenderer>& part) { return !part; });
    std::size_t wanted = separator->parts_.size() + static_cast<std::size_t>(std::max(extraPartsRenderers, 0));
    // Extra parts come on top of those present, while the minimum is a total: no parts yet, one
    // extra and two separator slots give max(1, 3) = 3.
    if (addMinimumPartsRenderers) wanted = std::max(wanted, skeleton->separatorSlots().size() + 1);
    while (separator->parts_.size() < wanted) {
        int index = static_cast<int>(separator->parts_.size());
        GameObject* part = GameObject::Create("Part[" + std::to_string(index) + "]");
        part->transform()->SetParent(owner->transform(), false);
        auto* renderer = part->AddComponent<SkeletonPartsRenderer>();
        renderer->meshRenderer()->SetSortingLayerID(sortingLayerID);
        // With base 0 and increment 5, part 2 gets order 10; parts that already existed keep
        // theirs.
        renderer->meshRenderer()->SetSortingOrder(baseSortingOrder + index * sortingOrderIncrement);
        separator->parts_.push_back(renderer);
    }
    skeleton->SetParts(separator->parts_);
    return separator;
}

}  // namespace engine
