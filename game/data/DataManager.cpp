#include "data/DataManager.h"

#include <cassert>
#include <cstddef>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

#include "data/SharedFileBuffer.h"

#include "data/records/AbilityInfo.h"
#include "data/records/AccLevelInfo.h"
#include "data/records/BuffInfo.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/DifficultyInfo.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "data/records/MsgInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/SkinInfo.h"
#include "data/records/SoundInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/TextData.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"

namespace {

constexpr const char* kTemplate = "Prefab/DataManager";

template <typename TTable>
std::unique_ptr<IDataParser> Build() {
    auto table = std::make_unique<TTable>();
    table->Load();
    return table;
}

using Tables = std::vector<std::unique_ptr<IDataParser>>;

// Starts loading `TTables`, in this order, on a thread of their own (their files share one
// buffer's pages there); an invalid future when no thread can be had, and the caller loads
// them itself.
template <typename... TTables>
std::future<Tables> StartLoading() {
    try {
        return std::async(std::launch::async, [] {
            const SharedFileBuffer sharedFiles;
            Tables loaded;
            loaded.reserve(sizeof...(TTables));
            (loaded.push_back(Build<TTables>()), ...);
            return loaded;
        });
    } catch (const std::system_error&) {
        return {};
    }
}

// The next table of `group` (loaded on its own thread) or, where that thread could not be
// had, the table loaded here.
template <typename TTable>
std::unique_ptr<IDataParser> BuildOrLater(const std::future<Tables>& group, std::vector<std::size_t>& later,
                                          std::size_t slot) {
    if (!group.valid()) return Build<TTable>();
    later.push_back(slot);
    return nullptr;
}

// Puts the tables `group` loaded into the places kept for them in the list, in order.
void PlaceLoaded(std::future<Tables>& group, const std::vector<std::size_t>& slots, Tables& tables) {
    if (!group.valid()) return;
    Tables loaded = group.get();
    assert(loaded.size() == slots.size());
    for (std::size_t i = 0; i < slots.size() && i < loaded.size(); ++i) tables[slots[i]] = std::move(loaded[i]);
}

}  // namespace

DataManager* DataManager::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) {
        RegisterTemplate();
    }
    return DontDestroy::Inst();
}

void DataManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<DataManager>(); });
}

void DataManager::OnAwake() {
    Load();
}

void DataManager::OnDestroy() {
    ++generation;
    DontDestroy::OnDestroy();
}

void DataManager::Load() {
    datas.clear();
    Load(CreateTables());
}

void DataManager::Load(std::vector<std::unique_ptr<IDataParser>> tables) {
    datas.clear();
    ++generation;
    for (auto& table : tables) {
        const IDataParser& parser = *table;
        const std::type_index type(typeid(parser));
        datas.emplace(type, std::move(table));
    }
}

Tables DataManager::CreateTables() {
    Tables tables;
    tables.reserve(48);
    // The texts (most of the bytes) and the two tables that take longest after them read
    // nothing of the other tables: they load on threads of their own while the rest load
    // here, and each takes its place in the list before the list is handed back, so the
    // result is the same as one table after another.
    std::future<Tables> texts = StartLoading<TextDataTable>();
    std::future<Tables> largest = StartLoading<StageInfoTable, MsgInfoTable>();
    std::vector<std::size_t> textsSlot, largestSlots;
    tables.push_back(BuildOrLater<TextDataTable>(texts, textsSlot, tables.size()));
    // the smaller files share one buffer's pages instead of taking fresh ones each
    std::optional<SharedFileBuffer> sharedFiles(std::in_place);
    tables.push_back(Build<SpriteInfoTable>());
    tables.push_back(Build<CharInfoTable>());
    tables.push_back(Build<SkillInfoTable>());
    tables.push_back(Build<CharLvInfoTable>());
    tables.push_back(Build<CharStatUpInfoTable>());
    tables.push_back(Build<UpgradeJobInfoTable>());
    tables.push_back(Build<BuffInfoTable>());
    tables.push_back(Build<TraningInfoTable>());
    tables.push_back(Build<TraningStatInfoTable>());
    tables.push_back(Build<CharSubInfoTable>());
    tables.push_back(Build<CharAnimInfoTable>());
    tables.push_back(Build<CharSlotInfoTable>());
    tables.push_back(Build<SpineInfoTable>());
    tables.push_back(Build<SkinInfoTable>());
    tables.push_back(Build<AbilityInfoTable>());
    tables.push_back(Build<ItemInfoTable>());
    tables.push_back(Build<WeaponInfoTable>());
    tables.push_back(Build<FireInfoTable>());
    tables.push_back(Build<ProjectileInfoTable>());
    tables.push_back(Build<WeaponMasteryInfoTable>());
    tables.push_back(Build<ItemSubInfoTable>());
    tables.push_back(Build<ShellInfoTable>());
    tables.push_back(Build<AccLevelInfoTable>());
    tables.push_back(Build<MonsterInfoTable>());
    tables.push_back(Build<MonsterLvInfoTable>());
    tables.push_back(Build<ShopInfoTable>());
    tables.push_back(Build<GachaInfoTable>());
    tables.push_back(Build<MapInfoTable>());
    tables.push_back(Build<MapSubInfoTable>());
    tables.push_back(Build<MapKeyInfoTable>());
    tables.push_back(Build<MapPresetInfoTable>());
    tables.push_back(Build<MapItemInfoTable>());
    tables.push_back(Build<MapItemSubInfoTable>());
    tables.push_back(Build<MapItemPresetInfoTable>());
    tables.push_back(Build<DifficultyInfoTable>());
    tables.push_back(Build<DifficultyStageInfoTable>());
    tables.push_back(Build<StageKeyInfoTable>());
    tables.push_back(BuildOrLater<StageInfoTable>(largest, largestSlots, tables.size()));
    tables.push_back(Build<RandMobInfoTable>());
    tables.push_back(Build<CollectionInfoTable>());
    tables.push_back(Build<ChallengeInfoTable>());
    tables.push_back(Build<LiveInfoTable>());
    tables.push_back(BuildOrLater<MsgInfoTable>(largest, largestSlots, tables.size()));
    tables.push_back(Build<LiveRequestInfoTable>());
    tables.push_back(Build<CommonInfoTable>());
    tables.push_back(Build<SoundInfoTable>());
    tables.push_back(Build<TutorialInfoTable>());
    sharedFiles.reset();
    PlaceLoaded(texts, textsSlot, tables);
    PlaceLoaded(largest, largestSlots, tables);
    // Loading frees tens of megabytes of file, cipher and plain text at once; hand them
    // back to the system instead of keeping them resident for the whole run.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return tables;
}
