#pragma once
// The persistent cache of the interface's sprite atlases, loaded by name from "Atlas/<name>"
// on first request and kept until an unload names them. A missing atlas is cached as none.
// Loaded atlases put their sprites in the UI sprite registry, so images naming them draw them.
// Every callback runs before the call that asked returns (LoadAtlases waits for all of them
// in a routine, then calls back).

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DontDestroy.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/sprites/SpriteAtlas.h"

struct LoadedAtlasInfo {
    std::string Name;
    // none when the resource is missing; held, so the store's sweep of unused assets at the
    // lobby's start leaves the cached atlas alone
    engine::Ref<engine::SpriteAtlas> Atlas;
};

class AtlasManager final : public DontDestroy<AtlasManager> {
public:
    using AtlasCallback = std::function<void(engine::SpriteAtlas*)>;
    using SpriteCallback = std::function<void(engine::Sprite*)>;

    void LoadAtlas(const std::string& atlasName, const AtlasCallback& callback);
    void LoadAtlases(std::vector<std::string> atlasNames, std::function<void()> callback);
    void LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName, const SpriteCallback& callback);
    bool HasAtlas(const std::string& atlasName) const { return Infos.contains(atlasName); }
    // Every cached atlas whose name contains one of the given names.
    void Unload(const std::vector<std::string>& atlasNames);
    void UnloadAll();
    void UpdateAtlases() {}

    int loadedCount() const { return static_cast<int>(Infos.size()); }

    static AtlasManager* Inst();
    // The template "Prefab/AtlasManager", the sprite table's atlas loader and the start-up hooks.
    static void RegisterTemplate();

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadAtlasesRoutine(std::vector<std::string> atlasNames, std::function<void()> callback);
    void Release(LoadedAtlasInfo& info);

    std::unordered_map<std::string, LoadedAtlasInfo> Infos;
};
