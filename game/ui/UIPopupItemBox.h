#pragma once
// UIPopupItemBox: the panel that describes a dropped item while the player stands on it, with
// its stats compared to what the player carries; the control window's use button picks it up.
//
// One popup at most (Inst), a pooled piece ("UIPopupItemBox") under the window manager's
// dialog layer. It lists every box the player touches (Triggered, in the order first shown,
// each once) and describes the one shown last; leaving it describes the first still touched,
// leaving the last closes the popup. The stage calls Close before it builds the next stage.
//
// It stands at the screen's left under the status row (top-left corner at kPlace), over the
// chat column: clear of the player at the centre and of the battle controls.
//
// Widths: a weapon or special item 450; a helmet or body armour 524 less 74 for each stat row
// left hidden, at least 300. A fire rate of 0 (on either weapon) shows no fire-rate number.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"
#include "ui/UIPopupItemBoxHooks.h"

class GunIcon;
class ItemInfo;
class UIItemAbility;

class UIPopupItemBox final : public BaseUI {
public:
    static constexpr float kWidth = 450.0f;
    static constexpr float kEquipBaseWidth = 524.0f;
    static constexpr float kRowWidth = 74.0f;
    static constexpr float kMinWidth = 300.0f;
    static inline const engine::Vector2 kPlace{20.0f, -150.0f};

    // set on the template
    engine::Ref<engine::RectTransform> AreaGun;  // the weapon block, holding Gun
    engine::Ref<engine::RectTransform> AreaAbility;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Grade;
    engine::Ref<engine::Image> GradeBg;
    engine::Ref<GunIcon> Gun;  // the weapon's picture built from its parts
    engine::Ref<engine::Image> Item;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> WeaponType;

    std::string ItemID;
    const ItemInfo* ItemData = nullptr;

    // the open popup, none while closed
    static UIPopupItemBox* Inst() { return inst_.get(); }
    static bool IsValid() { return static_cast<bool>(inst_); }

    // Describes box and lists it among the touched boxes; none when the pool has no popup.
    static UIPopupItemBox* Show(IItemBox* box);
    // The player left box.
    static void Exit(IItemBox* box);
    // Forgets every box and gives the popup back to the pool.
    static void Close();
    // The use button: picks up the described box (nothing without one).
    void OnGetItem();
    void RemovePooly() override;

    // the box described, and the boxes touched; boxes that are gone read as none / are skipped
    IItemBox* LinkedBox() const;
    std::vector<IItemBox*> Triggered() const;
    // the stat rows, found once among the popup's children in child order
    const std::vector<engine::Ref<UIItemAbility>>& Abilitys();

    void ResetUI();
    void UpdateName();
    void UpdateGrade();
    void ShowWeapon();
    void ShowEquipments();
    void ShowItem();
    // Fills and shows row index for a type other than None; rows beyond the list are skipped.
    void SetAbilityData(int index, eOptionType type, float value);
    void SetAbilityData(int index, const std::string& icon, const std::string& name, const std::string& value);
    // row index compares a new value with the one held: |new - held| with its sign
    void SetAbilityCompare(int index, eOptionType type, float newValue, float heldValue);
    void SetAbilityCompare(int index, eOptionType type, float value, bool isNew);
    void SetAbilityCompare(int index, const std::string& str, float value, bool isNew);

    // Registers the pooled template "UIPopupItemBox" (six stat rows).
    static void RegisterTemplate();

private:
    struct Touched {
        IItemBox* box = nullptr;
        engine::PoolRef<engine::GameObject> object;
        bool Alive() const { return box && object; }
    };

    static void PlaceOnScreen(engine::RectTransform& rect);
    UIItemAbility* Row(int index);
    void SetWidth(float width);
    void ForgetGone();

    static inline engine::Ref<UIPopupItemBox> inst_;
    Touched linked_;
    std::vector<Touched> triggered_;
    std::vector<engine::Ref<UIItemAbility>> abilitys_;
    bool abilitysFound_ = false;
};
