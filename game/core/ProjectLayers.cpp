/*
 * Registers the sorting layers, the object layer names and the shot collision rule with the
 * engine.
 */
#include "core/ProjectLayers.h"

#include "engine/object/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingLayer.h"
#include "world/SortingLayerUtil.h"

namespace ProjectLayers {

const std::vector<std::string>& SortingLayerNames() {
    // The order is the drawing order, so moving a name changes what covers what.
    static const std::vector<std::string> names{"Default", "BG",  "ObjectUnder", "Object", "ObjectOver",
                                                "Frame",   "Sky", "UI",          "UIText"};
    return names;
}

void Define() {
    // The layers must exist before Reload looks up their ids.
    engine::SortingLayer::Define(SortingLayerNames());
    // the game's layer ids follow the definition
    SortingLayerUtil::Reload();
    engine::LayerMask::SetLayerName(kMainCharLayer, "MainChar");
    engine::LayerMask::SetLayerName(kCharUILayer, "CharUI");
    engine::LayerMask::SetLayerName(kProjectileLayer, "Projectile");
    engine::LayerMask::SetLayerName(kMainProjectileLayer, "MainProjectile");
    // The two loops cover each shot layer against itself as well as against the other.
    for (int a : {kProjectileLayer, kMainProjectileLayer}) {
        for (int b : {kProjectileLayer, kMainProjectileLayer}) engine::Physics::IgnoreLayerCollision(a, b);
    }
}

}  // namespace ProjectLayers
