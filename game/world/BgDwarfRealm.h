#pragma once
// BgDwarfRealm: a decoration template's banisters, each showing one of four looks
// ("banister_01" to "banister_04" of its own collection) picked when the decoration starts.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sprites/CollectionSprite.h"

class BgDwarfRealm final : public engine::Behaviour {
public:
    // set on the decoration template
    std::vector<engine::Ref<engine::CollectionSprite>> Banisters;

protected:
    void Start() override;
};
