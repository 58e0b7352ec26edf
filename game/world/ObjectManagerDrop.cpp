// The object manager's drop scatter, its stage clearing and camera, and the hooks through
// which the world reaches it, its fly-overs and its skills.

#include <vector>

#include "characters/BaseChar.h"
#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "characters/PickCollider.h"
#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "data/MONSTER_INFO.h"
#include "data/records/MonsterInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "ui/UIWindowControl.h"
#include "world/BaseDropItem.h"
#include "world/BgManager.h"
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/ObjectManager.h"
#include "world/Parachute.h"
#include "world/PlayData.h"
#include "world/Projectile.h"
#include "world/SimplePoolObj.h"
#include "world/WorldMain.h"

namespace {

// Seconds of pause after each drop of a scatter, the last one included: five drops keep the
// routine alive for about 5 x 0.2 = 1 second.
constexpr float kDropInterval = 0.2f;
// A new radius between these two is drawn for each drop, so the drops of one scatter do not share
// a single ring around the start.
constexpr float kDropRadiusMin = 0.2f;
constexpr float kDropRadiusMax = 1.2f;

// Adds the entries of more behind those already in list, which keeps the order in which the drops
// will later leave the start point.
void Append(std::vector<BaseDropItem*>& list, const std::vector<BaseDropItem*>& more) {
    list.insert(list.end(), more.begin(), more.end());
}


}  // namespace

// ---- drops ----

void ObjectManager::Drop(const engine::Vector3& pos, BaseDropItem* drop) { Drop(pos, std::vector<BaseDropItem*>{drop}); }

// Collects what a monster leaves behind into one list and hands it to the scatter. The order of
// the calls is the order of appearance: gold first, then equipment, items and gacha. With three
// gold drops in front, the first piece of equipment starts after 3 x 0.2 = 0.6 seconds.
void ObjectManager::Drop(const engine::Vector3& pos, const MonsterInfo& monsterData,
                         const MonsterLvInfo* monsterLvData, int goldNum) {
    std::vector<BaseDropItem*> drops = MONSTER_INFO::MakeGoldDrop(monsterData, goldNum);
    Append(drops, MONSTER_INFO::MakeEquipDrop(monsterData, monsterLvData));
    Append(drops, MONSTER_INFO::MakeItemDrop(monsterData));
    Append(drops, MONSTER_INFO::MakeGachaDrop(monsterData));
    Drop(pos, drops);
}

// Takes hold of the drops by pool reference before the routine starts, because the scatter
// outlives this call and a raw pointer could not tell whether its drop was taken back during a
// pause. Null entries are left out, and a list with nothing left starts no routine.
void ObjectManager::Drop(const engine::Vector3& pos, const std::vector<BaseDropItem*>& drops) {
    std::vector<engine::PoolRef<BaseDropItem>> held;
    held.reserve(drops.size());
    for (BaseDropItem* drop : drops) {
        if (drop) held.emplace_back(drop);
    }
    if (!held.empty()) StartCoroutine(_Drop(pos, std::move(held)));
}

// Both parameters are taken by value: the routine goes on after its caller has returned, so a
// reference to the caller's position or list would dangle after the first pause.
engine::Routine ObjectManager::_Drop(engine::Vector3 pos, std::vector<engine::PoolRef<BaseDropItem>> drops) {
    const engine::Rect area = BaseChar::MoveRect;
    // The start is adjusted to the movement area first, and the landing points are measured from
    // this adjusted start, not from the position passed in.
    const engine::Vector3 start = Util::AdjustPos(pos, area, true);
    for (const engine::PoolRef<BaseDropItem>& held : drops) {
        // a drop taken back meanwhile (the stage was cleared) is skipped without a pause
        BaseDropItem* drop = held.get();
        if (!drop) continue;
        const float radius = engine::Random::Range(kDropRadiusMin, kDropRadiusMax);
        // Adjusted a second time because the random offset can lead out of the area again when the
        // start lies near its edge.
        const engine::Vector3 target = Util::AdjustPos(start + Util::RandCirclePos(radius), area, true);
        drop->PlayDrop(start, target);
        co_await engine::WaitForSeconds{kDropInterval};
    }
}

// A box gives a single kind of reward, chosen by SPRewardType of its row. A box without a row, or
// with a type not listed in the switch, drops nothing.
void ObjectManager::DropByBox(BoxChar& box) {
    const MonsterInfo* row = box.MonsterData();
    if (!row) return;
    switch (row->SPRewardType) {
        case eSPRewardType::Gold: {
            const ::CharStatData* stat = box.CharStatData();
            // Without stat data the gold number passed on is 0; the row is still asked for its
            // drops.
            Drop(box.Trans->position(), MONSTER_INFO::MakeGoldDrop(*row, stat ? stat->GoldNum : 0));
            return;
        }
        case eSPRewardType::Gacha: Drop(box.Trans->position(), MONSTER_INFO::MakeGachaDrop(*row)); return;
        case eSPRewardType::Equip:
            Drop(box.Trans->position(), MONSTER_INFO::MakeEquipDrop(*row, box.MonsterLvData()));
            return;
    }
}

// ---- the stage ----

void ObjectManager::ClearObj() {
    // Stage clearing may be asked for while no manager exists; there is nothing to clear then.
    if (!IsValid()) return;
    ObjectManager* manager = Inst();
    // Stopped before anything is removed: a scatter in its pause, a delayed cargo plane or the
    // timer of a summon would otherwise wake up later and act on the stage that follows.
    manager->StopAllCoroutines();
    // summons end with their stage
    for (const engine::PoolRef<BaseChar>& held : manager->summoned_) {
        // A reference reads null once the summon's pool life has ended, so a summon that was
        // removed earlier is not removed a second time here.
        if (BaseChar* summoned = held.get(); summoned && summoned->IsValid()) summoned->Remove();
    }
    manager->summoned_.clear();
    engine::GameObject* node = manager->gameObject();
    std::vector<BaseDropItem*> drops;
    // The children are gathered into a list before the first removal, since removing one may move
    // it out from under this node and upset a walk over the live children.
    node->GetComponentsInChildren(drops, true);
    for (BaseDropItem* drop : drops) {
        // Remove is called only on drops not yet marked as removed; the projectiles below are
        // handled the same way.
        if (!drop->Removed) drop->Remove();
    }
    std::vector<Projectile*> projectiles;
    node->GetComponentsInChildren(projectiles, true);
    for (Projectile* projectile : projectiles) {
        if (!projectile->Removed) projectile->Remove();
    }
    std::vector<SimplePoolObj*> props;
    node->GetComponentsInChildren(props, true);
    for (SimplePoolObj* prop : props) prop->Remove();
}

// Sets the camera to the size the stage asks for. The current size stays when there is no play
// data, no stage key or no main camera, or when StageCamera is 0 or less.
void ObjectManager::InitCam() {
    const StageKeyInfo* key = PlayData::IsValid() ? PlayData::Inst()->StageKeyData : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (key && camera && key->StageCamera > 0.0f) camera->SetOrthographicSize(key->StageCamera);
}

// Fills the function slots through which other modules reach the manager without calling it
// directly. The lambdas capture nothing and look the manager up at each call, so they hold no
// pointer that could go stale, and most of them do nothing while no manager exists. Installing
// twice merely assigns the same functions again.
void ObjectManager::InstallHooks() {
    DropFactory& factory = DropFactory::Get();
    factory.CreateGold = [](int amount) -> BaseDropItem* { return DropGold::Create(amount); };
    factory.CreateItemBox = [](const std::string& itemID) -> BaseDropItem* { return DropItemBox::Create(itemID); };
    EnemyChar::GetHooks().Drop = [](const engine::Vector3& pos, const MonsterInfo& row, const MonsterLvInfo* lvRow,
                                    int gold) {
        if (IsValid()) Inst()->Drop(pos, row, lvRow, gold);
    };
    UIPopupItemBoxHooks::DropBox = [](const std::string& itemID, bool withAmmo, int ammo, int magazine,
                                      const engine::Vector3& pos) {
        // Ammo and magazine are passed on only when withAmmo is set; otherwise the box is created
        // from its item ID alone.
        DropItemBox* box = withAmmo ? DropItemBox::Create(itemID, ammo, magazine) : DropItemBox::Create(itemID);
        if (!box) return;
        if (IsValid()) {
            Inst()->Drop(pos, box);
        } else {
            // The box already exists at this point, and with no manager to scatter it nobody else
            // would give it back.
            box->Remove();
        }
    };
    BoxChar::GetHooks().DropByBox = [](BoxChar& box) {
        if (IsValid()) Inst()->DropByBox(box);
    };
    EnemyChar::Hooks& enemy = EnemyChar::GetHooks();
    // The number passed by the caller is ignored, and a delay of 0 makes the routine skip its
    // wait.
    enemy.SpawnCargoOrc = [](int) {
        if (IsValid()) Inst()->SpawnCargoOrc(0.0f);
    };
    enemy.AttachParachute = [](EnemyChar& e) { Parachute::Create(&e); };
    enemy.EndParachute = [](EnemyChar& e) {
        // The parachute is looked up by its enemy, so ending one for an enemy that has none does
        // nothing.
        if (Parachute* chute = Parachute::Find(&e)) chute->End();
    };
    MainCharHooks& main = MainCharHooks::Get();
    main.CreatePickCollider = [](MainChar& c) { PickCollider::Create(c.transform()); };
    // The transform returned here is the caller's handle: EndParachute below takes it back and
    // finds the Parachute component on it. It is null when no parachute could be created.
    main.CreateParachute = [](MainChar& c) -> engine::Transform* {
        Parachute* chute = Parachute::Create(&c);
        return chute ? chute->transform() : nullptr;
    };
    main.EndParachute = [](engine::Transform* t) {
        if (Parachute* chute = t ? t->GetComponent<Parachute>() : nullptr) chute->End();
    };
    main.SpawnBomber = [](const engine::Vector3& pos) {
        // The main character is the owner, whose level sets the bombing damage; if it is null, the
        // dragon still flies but no bombs are fired.
        if (IsValid()) Inst()->SpawnBoomberDragon(CharManager::MainCharInst(), pos);
    };
    UIWindowControl::GetHooks().PlaySkill = [](MainChar& owner, const std::string& skillID) {
        // Returns false without a manager, the same answer as for a skill that is refused.
        return IsValid() && Inst()->PlaySkill(&owner, skillID);
    };
    BgManagerHooks::InitVignette = [](const engine::Color& color) {
        if (IsValid()) Inst()->InitVignette(color);
    };
    WorldMain::Hooks& world = WorldMain::GetHooks();
    world.InitCam = [] {
        if (IsValid()) Inst()->InitCam();
    };
    // Needs no check of its own, because ClearObj is static and tests for the manager itself.
    world.ClearObj = [] { ClearObj(); };
    world.SpawnCargoPlayer = [](const engine::Vector3& startPos) {
        if (IsValid()) Inst()->SpawnCargoPlayer(startPos);
    };
}
