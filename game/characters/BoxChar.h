#pragma once
// BoxChar: a supply box standing in the stage until the player opens it. While the player's
// pick-up trigger is in the box's trigger, the box dialog over it (BoxDialog, the battle
// dialogs) shows and offers to open it: a Box_Good box is free, a Box_SP box charges its price
// (gold, health, ammunition, grenades or a watched advertisement); other box types do not
// open. Opening is final: the dialog and the collider go at once, the lid bursts open, the
// contents scatter and the box leaves 0.5 s later. Hits do nothing to a box.
//
// The boxes in reach form one list shared by the scene, in order of entry; the last entered
// is the current one (the use button opens its dialog). The list holds pool handles, so a box
// gone back to its pool reads as gone, and it is emptied when the stage scene starts and ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "characters/BaseChar.h"
#include "core/ProjectLayers.h"
#include "engine/object/PoolRef.h"
#include "engine/physics/TriggerListener.h"

class MainChar;
class MonsterInfo;
class MonsterLvInfo;

class BoxChar : public BaseChar, public engine::TriggerListener {
public:
    // The dialog over a box, made by the box dialog (BoxDialog::Create) for each box.
    class Dialog {
    public:
        virtual ~Dialog() = default;
        virtual void Show(bool shown) = 0;
        // drawn over the other box dialogs
        virtual void SetAsLastSibling() = 0;
        // the use button: the dialog asks and charges (BoxChar::Use) and shakes its price when
        // it cannot be paid
        virtual void Use() = 0;
        // back to its pool; called once
        virtual void Release() = 0;
    };

    struct Hooks {
        // the box's dialog (BoxDialog::Create). Unset: the box has no dialog.
        std::function<std::unique_ptr<Dialog>(BoxChar& box)> CreateDialog;
        // the contents of an opened box by its reward type: gold pieces (the stat block's
        // GoldNum), gacha draws or equipment (ObjectManager::DropByBox). Unset: the box drops
        // as a monster's loot (EnemyChar::Hooks::Drop).
        std::function<void(BoxChar& box)> DropByBox;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    // how long an opened box stays before it leaves
    static constexpr float kRemoveDelay = 0.5f;

    // ---- the boxes in reach ----
    // whether any box is within the player's reach
    static bool Valid();
    // the dialog of the box entered last; none when no box is in reach or it has no dialog
    static Dialog* CurDialog();
    // the box entered last, none without one
    static BoxChar* Current();
    // the list emptied (the stage scene's start and end)
    static void ClearList();

    const MonsterInfo* MonsterData() const { return monsterData_; }
    const MonsterLvInfo* MonsterLvData() const { return monsterLvData_; }
    Dialog* MyDialog() const { return myDialog_.get(); }
    bool IsOpened() const { return opened_; }

    // set-up from its row at level (GameUtil::CreateMob)
    void SetByData(const MonsterInfo& data, int level);

    // The price of a Box_SP box in units of its cost type: the row's OpenCostValue, for
    // ammunition times the player's main magazine rounded with halves to even. 0 for a free box.
    int Price(const MainChar* player) const;
    // What the use button asks for: a free box opens; a paid one charges its price and opens,
    // or stays closed and gives false when the player cannot pay; an advertisement box opens
    // once an ad was watched (true: asked). Other box types give false.
    bool Use(MainChar& player);
    // opens the box (once): effect, clip, dialog and collider gone, contents, sound
    void Open();
    void RemoveDialog();
    void PlayOpenEffect();

    // ---- BaseChar ----
    using BaseChar::OnDamage;
    bool IsTargetable() const override { return false; }
    void Remove() override;
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    bool IsEnemy() const override { return false; }
    bool IsBox() const override { return true; }
    void InitChar() override;
    // the template's trigger is its collider
    void LoadCollider() override {}
    void OnCameraIn() override {}

    // ---- trigger (the player's pick-up trigger, tag "pick") ----
    std::uint32_t TriggerLayers() const override { return 1u << ProjectLayers::kMainCharLayer; }
    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // the template "BoxChar" and the class's set-up with the monster builders
    static void RegisterTemplate();

private:
    static std::vector<engine::PoolRef<BoxChar>>& List();
    void LeaveList();
    bool Pay(MainChar& player);

    const MonsterInfo* monsterData_ = nullptr;
    const MonsterLvInfo* monsterLvData_ = nullptr;
    std::unique_ptr<Dialog> myDialog_;
    bool opened_ = false;
};
