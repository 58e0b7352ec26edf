/*
 * Keeps loaded sprite collections in one map by name, held by a manager whose template is
 * registered in code. Inst registers that template before the base class looks for it, and the
 * registration also installs the hooks that reset, unload or clear the collections. Find fills the
 * map; the unload methods erase entries, which gives up only the map's own share of the data.
 */
#include "core/SpriteCollectionManager.h"

#include <algorithm>

#include "core/LoadMainHooks.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kTemplate = "Prefab/SpriteCollectionManager";

}  // namespace

SpriteCollectionManager* SpriteCollectionManager::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void SpriteCollectionManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate,
                                        [](engine::GameObject& root) { root.AddComponent<SpriteCollectionManager>(); });
    LoadMainHooks& hooks = LoadMainHooks::Get();
    hooks.ResetSpritePlatformData = [] { engine::SpriteCollections::ResetPlatformData(); };
    hooks.UnloadSpriteCollections = [](const std::vector<std::string>& keep) {
        // Without the IsValid test, an unload would create the manager just to empty it.
        if (IsValid()) Inst()->UnloadAll(keep);
    };
    hooks.ClearSpriteCollectionManager = [] { Clear(); };
}

std::shared_ptr<engine::SpriteCollectionData> SpriteCollectionManager::Find(const std::string& scName, bool isClone) {
    if (const auto found = Datas.find(scName); found != Datas.end()) return found->second.scData;
    std::shared_ptr<engine::SpriteCollectionData> platform = engine::SpriteCollections::Load(scName);
    // A failed load is not cached, so the next Find of that name tries again.
    if (!platform) return nullptr;
    Data data{isClone ? std::shared_ptr<engine::SpriteCollectionData>(platform->Instantiate()) : platform, isClone};
    return Datas.emplace(scName, std::move(data)).first->second.scData;
}

void SpriteCollectionManager::Preload(const std::vector<std::string>& scNames) {
    for (const std::string& name : scNames) Find(name, true);
}

void SpriteCollectionManager::Unload(const std::string& collectionName) { Datas.erase(collectionName); }

void SpriteCollectionManager::UnloadKey(std::string_view key) {
    // An empty key is found in every name and so empties the cache.
    std::erase_if(Datas, [key](const auto& entry) { return entry.first.find(key) != std::string::npos; });
}

void SpriteCollectionManager::UnloadAll(const std::vector<std::string>& ignores) {
    std::erase_if(Datas, [&ignores](const auto& entry) {
        return std::find(ignores.begin(), ignores.end(), entry.first) == ignores.end();
    });
}

const SpriteCollectionManager::Data* SpriteCollectionManager::Get(const std::string& scName) const {
    const auto found = Datas.find(scName);
    // Points into the map: valid until that entry is erased, even if other names are added.
    return found == Datas.end() ? nullptr : &found->second;
}
