/*
 * Hands the engine's atlas requests to the shared cache while the component is enabled.
 */
#include "core/AtlasLoader.h"

#include "core/AtlasManager.h"

void AtlasLoader::RequestAtlas(const std::string& tag, const engine::SpriteAtlas::Delivery& callback) {
    if (AtlasManager* atlases = AtlasManager::Inst()) {
        atlases->LoadAtlas(tag, callback);
    } else if (callback) {
        // With no manager the request is still answered, with null.
        callback(nullptr);
    }
}

void AtlasLoader::OnEnable() {
    engine::SpriteAtlas::SetRequestHandler(this, [this](const std::string& tag, engine::SpriteAtlas::Delivery delivery) {
        RequestAtlas(tag, delivery);
    });
}

// The handler captures this object, so it must not stay registered after disabling.
void AtlasLoader::OnDisable() { engine::SpriteAtlas::RemoveRequestHandler(this); }
