#pragma once
// A dropped item box lying on the ground, for tests of the pick-up popup and the use button:
// it holds its data and counts its removals.

#include <memory>

#include "engine/object/Behaviour.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/DropItemBoxData.h"

namespace item_box_test {

class FakeBox final : public engine::Behaviour, public IItemBox {
public:
    std::unique_ptr<DropItemBoxData> data;
    int removed = 0;

    const DropItemBoxData& Data() const override { return *data; }
    engine::GameObject* BoxObject() const override { return gameObject(); }
    void Remove() override { ++removed; }
};

}  // namespace item_box_test
