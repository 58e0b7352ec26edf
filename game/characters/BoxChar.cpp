/*
 * Carries a box from its data row to its removal. SetByData stores the rows and makes the dialog,
 * and InitChar builds the stats only once those rows are there. Trigger entry and exit keep the
 * shared list and show or hide the dialog, while Use goes through Pay, or through an
 * advertisement, to Open. The opened_ flag ties these together: Open sets it before anything else,
 * and entry, Use and the advertisement's callback test it.
 */
#include "characters/BoxChar.h"

#include <algorithm>
#include <string>

#include "characters/CharHooks.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "data/ChangeType.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "profile/UserData.h"
#include "world/EffectCtrl.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/PlayEffect.h"

namespace {

engine::Transform* EffectNode() {
    const auto& node = CharHooks::Get().EffectNode;
    return node ? node() : nullptr;
}

// the crate's trigger: about its body, wide enough for the player to walk up to
constexpr float kTriggerRadius = 0.5f;
constexpr float kTriggerHeight = 1.0f;

}  // namespace

// ---- hooks ----

BoxChar::Hooks& BoxChar::GetHooks() {
    // Being local, the hooks are made on the first call, so other static set-up can fill them
    // whatever the order of initialisation.
    static Hooks hooks;
    return hooks;
}

void BoxChar::ResetHooks() { GetHooks() = Hooks{}; }

// ---- the boxes in reach ----

std::vector<engine::PoolRef<BoxChar>>& BoxChar::List() {
    static std::vector<engine::PoolRef<BoxChar>> list;
    return list;
}

BoxChar* BoxChar::Current() {
    auto& list = List();
    // Walks from the newest entry back and skips handles that read empty without erasing them:
    // with A, B and a gone C in the list, B is current.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (BoxChar* box = it->get()) return box;
    }
    return nullptr;
}

bool BoxChar::Valid() { return Current() != nullptr; }

BoxChar::Dialog* BoxChar::CurDialog() {
    BoxChar* box = Current();
    return box ? box->MyDialog() : nullptr;
}

void BoxChar::ClearList() { List().clear(); }

void BoxChar::LeaveList() {
    // Empty handles go along with this box, so the list is tidied whenever a box enters or leaves.
    std::erase_if(List(), [this](const engine::PoolRef<BoxChar>& ref) { return !ref || ref.get() == this; });
}

// ---- set-up ----

void BoxChar::SetByData(const MonsterInfo& data, int level) {
    monsterData_ = &data;
    monsterLvData_ = MONSTER_LV_INFO::Get(eMonsterType::Object, level);
    // A box that was opened before becomes usable again here; the trigger that Open switched off
    // is switched on below for the same reason.
    opened_ = false;
    SetLevel(level);
    if (auto* trigger = gameObject()->GetComponent<engine::CapsuleCollider>()) {
        CharCollider = trigger;
        trigger->SetEnabled(true);
    }
    BaseChar::SetByData();
    SetScale(data.MonsterScale);
    if (const auto& create = GetHooks().CreateDialog) {
        // A dialog still held from an earlier set-up is kept. It starts hidden and waits for
        // OnTriggerEnter.
        if (!myDialog_) myDialog_ = create(*this);
        if (myDialog_) myDialog_->Show(false);
    }
}

void BoxChar::InitChar() {
    if (monsterData_) {
        // The leading :: names the global type, because the CharStatData method hides it inside
        // the class.
        SetCharStatData(::CharStatData(*monsterData_, monsterLvData_));
        SetCharSubData(MONSTER_INFO::GetSub(monsterData_));
    }
    BaseChar::InitChar();
}

// ---- the price ----

int BoxChar::Price(const MainChar* player) const {
    if (!monsterData_ || monsterData_->MonsterType != eMonsterType::Box_SP) return 0;
    const float value = monsterData_->OpenCostValue;
    if (monsterData_->OpenCostType == eOpenCostType::Ammo) {
        // A cost value of 0.5 with a magazine of 25 gives 12.5, which becomes 12. Without a player
        // the magazine counts as 0, and so does the price.
        return ChangeType<int>(value * static_cast<float>(player ? player->MaxMagAmmo() : 0));
    }
    return ChangeType<int>(value);
}

// Reads monsterData_ without a test, so the row must be set; Use checks that first. Gold, health
// and grenades are compared with the price before anything is taken, so a refusal there costs
// nothing.
bool BoxChar::Pay(MainChar& player) {
    const int price = Price(&player);
    switch (monsterData_->OpenCostType) {
        case eOpenCostType::Gold:
            if (USER::Data().GetGold() < price) return false;
            USER::AddGold(-price, true);
            return true;
        case eOpenCostType::Health:
            // only while it leaves the player alive
            if (player.HP <= price) return false;
            // At a price of 10, a player with 10 HP has been refused above and one with 11 is left
            // with 1.
            player.AddHP(-price);
            EffectCtrl::Damage(&player, price, player.MaxHP, false);
            return true;
        case eOpenCostType::Ammo:
            return player.SpendAmmo(price);
        case eOpenCostType::Grenade:
            if (player.CurGrenade() < price) return false;
            player.AddGrenade(-price);
            return true;
        case eOpenCostType::AD:
            // An advertisement has nothing to charge; Use handles that type before it gets to Pay.
            return false;
    }
    return false;
}

bool BoxChar::Use(MainChar& player) {
    if (!monsterData_ || opened_ || !IsValid()) return false;
    if (monsterData_->MonsterType == eMonsterType::Box_Good) {
        Open();
        return true;
    }
    if (monsterData_->MonsterType != eMonsterType::Box_SP) return false;
    if (monsterData_->OpenCostType == eOpenCostType::AD) {
        // The answer can come after the box was opened or went back to its pool, so the callback
        // holds a handle and repeats the tests before opening.
        engine::PoolRef<BoxChar> self(this);
        GameUtil::ShowRewardAds([self](bool watched) {
            if (BoxChar* box = self.get(); box && watched && !box->opened_ && box->IsValid()) box->Open();
        });
        return true;
    }
    if (!Pay(player)) return false;
    Open();
    return true;
}

// ---- opening ----

void BoxChar::PlayOpenEffect() {
    if (!monsterData_ || monsterData_->DieEffect().empty()) return;
    if (PlayEffect* effect = PlayEffect::Create(monsterData_->DieEffect(), EffectNode(), false)) {
        effect->SetFollow(Trans, [this] { return GetCurFlip(); })
            .SetScale(Scale())
            .SetPos(Trans->position())
            .SetSortingOrder(SortingOrder() + 1);
    }
}

void BoxChar::Open() {
    if (opened_ || !monsterData_) return;
    // Set before any effect, hook or sound runs, so a call that comes back into Open or Use from
    // one of them does nothing.
    opened_ = true;
    PlayOpenEffect();
    PlayOnce(AnimClip_Die01(), AnimTrackBase(), 0.0f, kRemoveDelay);
    RemoveDialog();
    if (engine::CapsuleCollider* trigger = CharCollider.get()) trigger->SetEnabled(false);
    DelayRemove(kRemoveDelay);
    // The manager lets go of the box at once, while the object itself stays for the delay so its
    // clip can play.
    CharManager::DeleteChar(Id);
    // Just one of the two hooks supplies the contents, and DropByBox comes first. The fallback
    // passes the gold from the stat block, or 0 without one.
    if (const auto& drop = GetHooks().DropByBox) {
        drop(*this);
    } else if (const auto& loot = EnemyChar::GetHooks().Drop) {
        const ::CharStatData* stat = CharStatData();
        loot(Trans->position(), *monsterData_, monsterLvData_, stat ? stat->GoldNum : 0);
    }
    if (!monsterData_->DieSound().empty()) {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(monsterData_->DieSound(), Trans->position(), 1.0f);
    }
}

void BoxChar::RemoveDialog() {
    LeaveList();
    // The member is emptied before Release runs, so a second call, such as Remove after Open,
    // finds no dialog and releases nothing twice.
    if (myDialog_) std::exchange(myDialog_, nullptr)->Release();
}

void BoxChar::Remove() {
    // A box that leaves unopened also gives up its dialog and list entry here, before the base
    // class removes it.
    if (Removed) return;
    RemoveDialog();
    BaseChar::Remove();
}

// ---- hits do nothing ----

bool BoxChar::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    (void)attacker;
    (void)damage;
    (void)crit;
    (void)grenade;
    return false;
}

// The empty override keeps the base class's death handling from running for a box.
void BoxChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    (void)attacker;
    (void)crit;
    (void)grenade;
    (void)delay;
}

// ---- reach ----

bool BoxChar::AcceptsTrigger(const engine::Collider& other) const { return other.gameObject()->CompareTag("pick"); }

void BoxChar::OnTriggerEnter(engine::Collider* other) {
    (void)other;
    if (opened_) return;
    // Leaving first prevents a double entry and moves a box entered again to the end, which makes
    // it the current one.
    LeaveList();
    List().emplace_back(this);
    if (myDialog_) {
        myDialog_->Show(true);
        myDialog_->SetAsLastSibling();
    }
}

void BoxChar::OnTriggerExit(engine::Collider* other) {
    (void)other;
    if (myDialog_) myDialog_->Show(false);
    LeaveList();
}

void BoxChar::RegisterTemplate() {
    engine::Resources::RegisterTemplate("BoxChar", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        auto* trigger = root.AddComponent<engine::CapsuleCollider>();
        trigger->SetRadius(kTriggerRadius);
        trigger->SetHeight(kTriggerHeight);
        // Half the height lifts the capsule so that it reaches from the root's position up to 1
        // unit above it, instead of being centred on it.
        trigger->SetOffset({0.0f, kTriggerHeight * 0.5f});
        root.AddComponent<BoxChar>();
    });
    MobBuilders::RegisterClass("BoxChar", [](BaseChar& c, const MonsterInfo& row, int level) {
        // A character of another class built under this name still gets the general set-up from
        // its row.
        if (auto* box = dynamic_cast<BoxChar*>(&c)) {
            box->SetByData(row, level);
        } else {
            MobBuilders::SetUpFromRow(c, row, level);
        }
    });
}
