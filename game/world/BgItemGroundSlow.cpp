/*
 * Sets the slow rate of a character that enters and remembers it, so that either its exit or the
 * end of the item's use can set the rate back to 0.
 */
#include "world/BgItemGroundSlow.h"

#include <algorithm>

#include "characters/BaseChar.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

void BgItemGroundSlow::Init() {
    BgItemGroundArea::Init();
    ReleaseAll();
}

void BgItemGroundSlow::Remove() {
    ReleaseAll();
    BgItemGroundArea::Remove();
}

void BgItemGroundSlow::OnTriggerEnter(engine::Collider* other) {
    BaseChar* c = CharOf(other);
    if (!SubData || !c) return;
    c->SetSlowRate(SubData->SlowRate);
    slowed_.push_back(c);
}

void BgItemGroundSlow::OnTriggerExit(engine::Collider* other) {
    BaseChar* c = CharOf(other);
    if (!c) return;
    c->SetSlowRate(0.0f);
    // Entries whose character is no longer in use are dropped in the same pass.
    std::erase_if(slowed_, [c](const engine::PoolRef<BaseChar>& s) { return !s || s == c; });
}

void BgItemGroundSlow::ReleaseAll() {
    for (const engine::PoolRef<BaseChar>& c : slowed_) {
        // A character that has ended its use meanwhile is skipped.
        if (c) c->SetSlowRate(0.0f);
    }
    slowed_.clear();
}
