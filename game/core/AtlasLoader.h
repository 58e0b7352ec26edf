#pragma once
// Placed on an object of a scene or template: while enabled it answers the engine's
// late-bound atlas requests from the atlas cache.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/sprites/SpriteAtlas.h"

class AtlasLoader final : public engine::Behaviour {
public:
    void RequestAtlas(const std::string& tag, const engine::SpriteAtlas::Delivery& callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
