#pragma once
// The parts of the start-up reset that belong to systems which plug themselves in: the
// tweening library's settings and the sprite caches. Each system sets its hook once
// (at registration of its templates, say); a hook that is not set is skipped, so the
// start-up runs before those systems exist and keeps its order once they do.

#include <functional>
#include <string>
#include <vector>

struct LoadMainHooks {
    // the tweening library at its default settings
    std::function<void()> InitTweening;
    // every sprite collection in memory reloads the set of the current platform next time
    std::function<void()> ResetSpritePlatformData;
    // AtlasManager::UnloadAll, when the atlas cache exists
    std::function<void()> UnloadAtlases;
    // SpriteCollectionManager::UnloadAll, keeping the named ones, when the cache exists
    std::function<void(const std::vector<std::string>& keep)> UnloadSpriteCollections;
    // DontDestroy<...>::Clear of the two sprite caches
    std::function<void()> ClearAtlasManager;
    std::function<void()> ClearSpriteCollectionManager;
    // AtlasManager::Create, first of the managers made at the first enable
    std::function<void()> CreateAtlasManager;

    static LoadMainHooks& Get();
};
