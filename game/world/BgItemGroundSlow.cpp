#include "world/BgItemGroundSlow.h"

#include <algorithm>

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
    BaseObject* c = CharOf(other);
    if (!SubData || !c) return;
    SetSlow(c, SubData->SlowRate);
    slowed_.push_back(c);
}

void BgItemGroundSlow::OnTriggerExit(engine::Collider* other) {
    BaseObject* c = CharOf(other);
    if (!c) return;
    SetSlow(c, 0.0f);
    std::erase_if(slowed_, [c](const engine::PoolRef<BaseObject>& s) { return !s || s == c; });
}

void BgItemGroundSlow::ReleaseAll() {
    for (const engine::PoolRef<BaseObject>& c : slowed_) SetSlow(c.get(), 0.0f);
    slowed_.clear();
}

void BgItemGroundSlow::SetSlow(BaseObject* c, float rate) {
    (void)c;
    (void)rate;
}
