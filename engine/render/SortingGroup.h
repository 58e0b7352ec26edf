#pragma once
// SortingGroup: makes every renderer on its object and below draw as one unit, at the
// group's sorting layer and order, so nothing else draws between them; inside the unit the
// renderers keep their own layers and orders. Only the nearest group counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace engine {

class SortingGroup final : public Behaviour {
public:
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    std::uint64_t enableSequence() const { return enableSequence_; }
    // how many groups are enabled on active objects (none: the look-up is skipped)
    static int activeCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::uint64_t enableSequence_ = 0;
};

}  // namespace engine
