#pragma once
// SkeletonRenderSeparator: splits a skeleton's drawing into parts with sorting orders of
// their own, so other renderers can be drawn between them (a character's arm in front of the
// gun it holds, the rest behind). The skeleton's separator slots start the parts: part 0
// draws the slots before the first separator slot, part 1 that slot and those after it up
// to the next, and so on. While it has parts, the skeleton's own renderer draws nothing; once
// one is destroyed the skeleton draws whole again until parts are asked for anew.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class SkeletonAnimation;
class SkeletonPartsRenderer;

class SkeletonRenderSeparator : public Behaviour {
public:
    // The skeleton's separator (made on its object when it has none), with parts renderers
    // made as children "Part[i]" until there are extraPartsRenderers more, or with
    // addMinimumPartsRenderers at least one per separator slot and one more. A new part i
    // draws on sortingLayerID at baseSortingOrder + i * sortingOrderIncrement.
    static SkeletonRenderSeparator* AddToSkeletonRenderer(SkeletonAnimation* skeleton, int sortingLayerID = 0,
                                                          int extraPartsRenderers = 0, int sortingOrderIncrement = 5,
                                                          int baseSortingOrder = 0, bool addMinimumPartsRenderers = true);

    // in part order; a part destroyed since reads as null
    const std::vector<Ref<SkeletonPartsRenderer>>& partsRenderers() const { return parts_; }

private:
    std::vector<Ref<SkeletonPartsRenderer>> parts_;
};

}  // namespace engine
