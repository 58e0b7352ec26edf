/*
 * Finds the atlas of a sprite in the table and puts the sprite on a UI image or a world renderer.
 * Both SetSprite overloads go through the loader held in sAtlasLoader, which SetAtlasLoader
 * replaces for all later calls. The loader may answer later, so its callbacks own what they need
 * and check that their target still exists.
 */
#include "data/SPRITE_INFO.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

SPRITE_INFO::AtlasLoader sAtlasLoader;

}  // namespace

SpriteInfoTable* SPRITE_INFO::Table() {
    return DataManager::Find<SpriteInfoTable>();
}

int SPRITE_INFO::Total() {
    const SpriteInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const SpriteInfo* SPRITE_INFO::Get(std::string_view id) {
    const SpriteInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

void SPRITE_INFO::SetSprite(engine::Image* image, std::string_view spriteName, bool nativeSize) {
    if (image == nullptr || spriteName.empty()) {
        return;
    }
    const SpriteInfo* row = Get(spriteName);
    if (row == nullptr) {
        return;
    }
    const std::string sprite(spriteName);
    // Without a loader no native size is known, so nativeSize has no effect on this path.
    if (!sAtlasLoader) {
        image->SetSprite(sprite);
        return;
    }
    // The image may be destroyed before the atlas arrives; the Ref then tests false, where a raw
    // pointer would dangle.
    engine::Ref<engine::Image> target(image);
    sAtlasLoader(row->Atlas(), sprite, [target, sprite, nativeSize](engine::Vector2 size) {
        if (!target) {
            return;
        }
        target->SetSprite(sprite);
        if (nativeSize) {
            if (auto* rect = target->gameObject()->GetComponent<engine::RectTransform>()) {
                rect->SetSizeDelta(size);
            }
        }
    });
}

void SPRITE_INFO::SetSprite(engine::SpriteRenderer* renderer, std::string_view spriteName) {
    if (renderer == nullptr || spriteName.empty()) {
        return;
    }
    const SpriteInfo* row = Get(spriteName);
    if (row == nullptr) {
        return;
    }
    engine::Ref<engine::SpriteRenderer> target(renderer);
    // Atlas and sprite names are captured as strings, because the caller's view may no longer be
    // valid when the callback runs. The size argument is ignored: only UI images are resized.
    auto show = [target, atlas = row->Atlas(), sprite = std::string(spriteName)](engine::Vector2) {
        if (!target) {
            return;
        }
        // the atlas the cache just loaded is the resource store's own
        engine::SpriteAtlas::RegisterLoader();
        const auto* loaded = engine::Resources::Load<engine::SpriteAtlas>("Atlas/" + atlas);
        // A missing atlas or sprite leaves the renderer showing what it had.
        if (engine::Sprite* found = loaded ? loaded->GetSprite(sprite) : nullptr) {
            target->SetSprite(found);
        }
    };
    if (!sAtlasLoader) {
        show({});
        return;
    }
    sAtlasLoader(row->Atlas(), std::string(spriteName), show);
}

void SPRITE_INFO::SetAtlasLoader(AtlasLoader loader) {
    sAtlasLoader = std::move(loader);
}
