/*
 * Draws a number for each list entry, then shows the sprite of that number, skipping unset
 * entries.
 */
#include "world/BgDwarfRealm.h"

#include "core/UtilRandom.h"
#include "engine/base/Format.h"

void BgDwarfRealm::Start() {
    for (const engine::Ref<engine::CollectionSprite>& banister : Banisters) {
        const int look = Util::RandRange(1, 4);
        if (banister) banister->SetSprite(engine::Format("banister_{0:00}", look));
    }
}
