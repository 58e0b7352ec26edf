#pragma once
// BgItemGroundDot: burning or poisoned ground. The player character standing in its area
// takes the row's damage at once and then every Tick seconds of game time while it stays;
// an invincible character loses the tick (and hears nothing) and is due one Tick later.
// Leaving and coming back starts again with an immediate hit.
//
// Template: as BgItem, plus a BoxCollider on the root.
//
// Occupants never outlive a use: Init and Remove forget them, so a reused item cannot go on
// hurting a character of its previous use.

#include <optional>
#include <vector>

#include "engine/object/PoolRef.h"
#include "world/BgItemGroundArea.h"

class BgItemGroundDot final : public BgItemGroundArea {
public:
    struct EnterData {
        engine::PoolRef<BaseChar> Char;
        float DotTime = 0.0f;  // game time of the next damage

        // none without a character; the first damage is due now
        static std::optional<EnterData> Create(BaseChar* c);
    };

    std::vector<EnterData> EnterDatas;

    void Init() override;
    using BgItem::Init;
    void Remove() override;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void Update() override;

private:
    std::vector<engine::PoolRef<BaseChar>> due_;  // scratch of Update
};
