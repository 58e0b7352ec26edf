/*
 * Loads sprite atlases once per name and shares them through callbacks that run inside the call.
 * Loading also registers an atlas's sprites for the interface, and releasing takes them out again
 * before the asset is unloaded. The list and sprite loaders both go through LoadAtlas, so they
 * fill the same cache. The template and the hooks are registered on first use of Inst.
 */
#include "core/AtlasManager.h"

#include <memory>

#include "core/LoadMainHooks.h"
#include "data/SPRITE_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISprites.h"

namespace {

constexpr const char* kTemplate = "Prefab/AtlasManager";

void RegisterSprites(const engine::SpriteAtlas& atlas) {
    for (const engine::SpriteDefinition& d : atlas.sheet().definitions()) {
        engine::UISprites::Register(d.name, atlas.GetSprite(d.name));
    }
}

void UnregisterSprites(const engine::SpriteAtlas& atlas) {
    for (const engine::SpriteDefinition& d : atlas.sheet().definitions()) {
        // A name is removed only while it still points to this atlas's sprite, so a sprite
        // registered later under the same name by another atlas stays.
        if (engine::UISprites::Find(d.name) == atlas.GetSprite(d.name)) engine::UISprites::Unregister(d.name);
    }
}

}  // namespace

AtlasManager* AtlasManager::Inst() {
    // The template must exist before the base class tries to build the instance from it.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void AtlasManager::RegisterTemplate() {
    engine::SpriteAtlas::RegisterLoader();
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<AtlasManager>(); });
    LoadMainHooks& hooks = LoadMainHooks::Get();
    hooks.UnloadAtlases = [] {
        // The check keeps an unload from creating a manager just to empty it.
        if (IsValid()) Inst()->UnloadAll();
    };
    hooks.ClearAtlasManager = [] { Clear(); };
    hooks.CreateAtlasManager = [] { Create(); };
    SPRITE_INFO::SetAtlasLoader([](const std::string& atlas, const std::string& sprite,
                                   std::function<void(engine::Vector2)> loaded) {
        AtlasManager* manager = Inst();
        if (!manager) return;
        // Capturing by reference works because LoadSpriteAsync calls back before it returns.
        manager->LoadSpriteAsync(atlas, sprite, [&loaded](engine::Sprite* found) {
            if (!found || !loaded) return;
            // Gives the size at 1x: at twice the 1x pixels per unit the scale is 2, so a 200 by
            // 100 rectangle is reported as 100 by 50.
            const float scale = found->pixelsPerUnit() / engine::SpriteSheet::kPixelsPerUnitAt1x;
            loaded({found->rect().width / scale, found->rect().height / scale});
        });
    });
}

void AtlasManager::LoadAtlas(const std::string& atlasName, const AtlasCallback& callback) {
    auto found = Infos.find(atlasName);
    if (found == Infos.end()) {
        // A failed load is stored as well, so later requests get null without trying the resource
        // again.
        LoadedAtlasInfo info{atlasName, engine::Resources::Load<engine::SpriteAtlas>("Atlas/" + atlasName)};
        if (info.Atlas) RegisterSprites(*info.Atlas);
        found = Infos.emplace(atlasName, info).first;
    }
    if (callback) callback(found->second.Atlas.get());
}

void AtlasManager::LoadAtlases(std::vector<std::string> atlasNames, std::function<void()> callback) {
    StartCoroutine(LoadAtlasesRoutine(std::move(atlasNames), std::move(callback)));
}

engine::Routine AtlasManager::LoadAtlasesRoutine(std::vector<std::string> atlasNames, std::function<void()> callback) {
    // Each callback takes one off the count, so three names go from 3 to 0 within the loop; an
    // empty list starts at 0 and completes at once.
    auto waiting = std::make_shared<int>(static_cast<int>(atlasNames.size()));
    for (const std::string& name : atlasNames) {
        LoadAtlas(name, [waiting](engine::SpriteAtlas*) { --*waiting; });
    }
    while (*waiting > 0) co_await engine::NextFrame{};
    if (callback) callback();
}

void AtlasManager::LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                                   const SpriteCallback& callback) {
    LoadAtlas(atlasName, [&](engine::SpriteAtlas* atlas) {
        if (callback) callback(atlas ? atlas->GetSprite(spriteName) : nullptr);
    });
}

void AtlasManager::Release(LoadedAtlasInfo& info) {
    if (!info.Atlas) return;
    UnregisterSprites(*info.Atlas);
    engine::SpriteAtlas* atlas = info.Atlas.get();
    // The cache's reference is dropped before the unload, which is why the raw pointer is taken
    // first.
    info.Atlas = nullptr;
    engine::Resources::UnloadAsset(atlas);
}

void AtlasManager::Unload(const std::vector<std::string>& atlasNames) {
    for (const std::string& key : atlasNames) {
        for (auto it = Infos.begin(); it != Infos.end();) {
            // Matches any part of the name: "shop" also unloads "shop_icons", and an empty string
            // unloads everything.
            if (it->first.find(key) == std::string::npos) {
                ++it;
                continue;
            }
            Release(it->second);
            it = Infos.erase(it);
        }
    }
}

void AtlasManager::UnloadAll() {
    for (auto& [name, info] : Infos) Release(info);
    Infos.clear();
}

void AtlasManager::OnDestroy() {
    // The atlases go first, while the instance is still set; the base then clears it.
    UnloadAll();
    DontDestroy::OnDestroy();
}
