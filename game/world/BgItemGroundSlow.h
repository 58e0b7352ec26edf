#pragma once
// BgItemGroundSlow: mud, ice or oil that slows the player character while it stands in it:
// entering sets the character's SlowRate to the row's, leaving sets it back to 0 (also when
// the character still stands in another slowing area).
//
// Template: as BgItem, plus a BoxCollider on the root.
//
// An item given back while a character stands in it gives that character its speed back,
// and a reused item remembers nobody of its previous use.

#include <vector>

#include "engine/object/PoolRef.h"
#include "world/BgItemGroundArea.h"

class BgItemGroundSlow final : public BgItemGroundArea {
public:
    void Init() override;
    using BgItem::Init;
    void Remove() override;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:

    void ReleaseAll();

    // the characters this item slowed and that have not left it
    std::vector<engine::PoolRef<BaseChar>> slowed_;
};
