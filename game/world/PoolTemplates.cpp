#include "world/PoolTemplates.h"

#include <string>
#include <vector>

#include "core/Pool_Lobby.h"
#include "core/Pool_World.h"
#include "engine/resources/Resources.h"
#include "world/EffectTemplates.h"
#include "world/MapTemplates.h"

namespace {

std::vector<ObjectPoolData> ToData(std::span<const PoolEntry> entries) {
    std::vector<ObjectPoolData> list;
    for (const PoolEntry& entry : entries) {
        if (entry.Template.empty()) continue;
        ObjectPoolData data;
        data.Category = std::string(entry.Category);
        data.Prefab = engine::Resources::Load<engine::Template>(entry.Template);
        data.Count = entry.Count;
        if (!data.Prefab) continue;  // the store has logged the missing path
        list.push_back(std::move(data));
    }
    return list;
}

template <typename Holder>
void RegisterHolder(const std::string& path, std::vector<PoolEntry> entries) {
    engine::Resources::RegisterTemplate(path, [entries](engine::GameObject& root) {
        auto* pool = root.AddComponent<ObjectPool>();
        for (ObjectPoolData& data : ToData(entries)) pool->DataList.push_back(std::move(data));
        root.AddComponent<Holder>()->Pool = pool;
    });
}

}  // namespace

// The pooled pieces of each scene arrive with their classes; a piece not listed yet grows
// from the registered template of its name on its first spawn.
std::span<const PoolEntry> WorldPoolEntries() {
    static const std::vector<PoolEntry> entries = [] {
        std::vector<PoolEntry> list{{"effect", "PlayEffect", 16}, {"text", "TM_TextEffect", 16}, {"text", "TextEffect", 4}};
        for (std::string_view effect : EffectTemplateNames()) list.push_back({"effect", effect, 2});
        // a map's tiles and items; the pool grows to the largest map and keeps them for the run
        for (std::string_view piece : MapPoolTemplateNames()) list.push_back({"map", piece, 0});
        return list;
    }();
    return entries;
}

std::span<const PoolEntry> LobbyPoolEntries() {
    static const std::vector<PoolEntry> entries{
        {"char", "LobbyChar", 7}, {"char", "LobbyPet", 2}, {"dialog", "StringDialog", 7},
        {"ui", "UIMainChar", 1}, {"ui", "LayoutItemCharacterSkin", 12},
        {"ui", "LayoutItemShop", 6}, {"ui", "LayoutItemTraining", 6},
        {"ui", "LayoutItemChallenge", 12},
        {"ui", "LayoutItemCollection", 6}, {"ui", "LayoutItemEquipment", 7}};
    return entries;
}

void RegisterPoolTemplates(std::span<const PoolEntry> world, std::span<const PoolEntry> lobby) {
    RegisterHolder<Pool_World>("Prefab/Pool_World", {world.begin(), world.end()});
    RegisterHolder<Pool_Lobby>("Prefab/Pool_Lobby", {lobby.begin(), lobby.end()});
}
