#pragma once
// The persistent cache of the world's sprite collections by name. The first Find of a name
// decides how it is kept: a private copy of the platform instance (clone), or the platform
// instance itself; later Finds return the cached data whatever they ask. Unloads drop the
// cache's hold: a clone nobody shows any more is freed at once, and a sprite still showing
// one keeps its pages until it changes sprite.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DontDestroy.h"
#include "engine/sprites/SpriteCollectionData.h"

class SpriteCollectionManager final : public DontDestroy<SpriteCollectionManager> {
public:
    struct Data {
        std::shared_ptr<engine::SpriteCollectionData> scData;
        bool IsClone = false;
    };

    // nullptr for a name no collection has (logged once by the index).
    std::shared_ptr<engine::SpriteCollectionData> Find(const std::string& scName, bool isClone);
    bool Contains(const std::string& scName) const { return Datas.contains(scName); }
    void Preload(const std::vector<std::string>& scNames);
    void Unload(const std::string& collectionName);
    // every cached collection whose name contains key
    void UnloadKey(std::string_view key);
    // every cached collection whose name is not exactly one of ignores
    void UnloadAll(const std::vector<std::string>& ignores);

    int loadedCount() const { return static_cast<int>(Datas.size()); }
    const Data* Get(const std::string& scName) const;

    static SpriteCollectionManager* Inst();
    // The template "Prefab/SpriteCollectionManager" and the start-up hooks.
    static void RegisterTemplate();

private:
    std::unordered_map<std::string, Data> Datas;
};
