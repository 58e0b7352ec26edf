#pragma once
// UIWindowEquipment: the equipment window. Five tabs (weapons, helmets, body armour, dragons,
// pets), each listing the open items of its kind in table order, grouped by sub type in the
// order the sub types first appear (side arms are not listed). The chosen item shows its
// picture (dark while not owned), name in its grade's colour, description, stats and the
// button that fits it: its unlock prices (gold and/or mana dust, each paying only its own),
// the way to the challenge that rewards it, equip or unequip for a dragon or pet (worn by every
// character, and standing in the lobby), or the mark that it is already unlocked.
//
// The first showing opens the weapon tab; later showings keep the tab, the list and the
// chosen item, and refresh them (written again when the language changed meanwhile).

#include <map>
#include <string>
#include <vector>

#include "core/eLanguage.h"
#include "data/EnumsChar.h"
#include "data/EnumsItem.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "profile/EquipmentGroupData.h"
#include "ui/LayoutItemEquipment.h"
#include "ui/UIWindowScrollView.h"

class GunIcon;
class ItemInfo;
class UIItemAbility;
class UIItemEquipment;

class UIWindowEquipment final : public UIWindowScrollView<EquipmentGroupData, LayoutItemEquipment> {
public:
    enum class eTab { Weapon = 0, Helmet = 1, Body = 2, Dragon = 3, Pet = 4 };
    static constexpr int kTabCount = 5;

    // set on the template
    engine::Ref<engine::RectTransform> ItemInfo;  // the chosen item's panel
    engine::Ref<engine::Image> ItemImg;
    engine::Ref<::GunIcon> Gun;
    engine::Ref<engine::Label> ItemName, ItemDesc;
    engine::Ref<engine::Button> GoldBtn, ManaBtn, EquipBtn, UnequipBtn, ChallengeRewardBtn;
    engine::Ref<engine::RectTransform> InfoUnlock;
    engine::Ref<engine::Label> GoldValue, ManaValue;
    std::vector<engine::Ref<engine::Toggle>> Tabs;  // by eTab

    bool IsInit = false;
    eTab CurTab = eTab::Weapon;
    std::vector<engine::Ref<UIItemAbility>> AbilityItems;
    engine::Ref<UIItemEquipment> SelectedItem;
    const ::ItemInfo* SelectedData = nullptr;
    std::map<eUnlockCostType, int> UnlockCostData;

    void Show() override;
    using UIWindow::Show;
    void OnEnabled() override;

    void OnTab(eTab tab);
    void OnTab(engine::Toggle* toggle);
    // chooses the item of that button (none hides the panel); the item buttons call it
    void OnSelectItem(UIItemEquipment* item);
    void UpdateImage();
    void UpdateBtn();
    // the icon of that item on the tab shown, or none
    UIItemEquipment* FindIcon(const std::string& itemID) const;
    void SetAbilityData(int index, eOptionType type, float value);
    // keeps the first price of each cost type
    void AddUnlockData(eUnlockCostType type, int value);

    void OnUnlockGold();
    void OnUnlockMana();
    void OnEquip();
    void OnUnequip();
    void OnChallengeReward();
    void OnCollection();

    // The groups of one tab: the open items of the kind in table order, grouped by sub type in
    // the order each sub type is first met, titled with the sub type's text.
    static std::vector<EquipmentGroupData> MakeGroups(eTab tab);

    // Registers the window's template under "UI/Windows/UIWindowEquipment".
    static void RegisterTemplate();

private:
    void UpdateStats();
    void Unlock(eUnlockCostType type, const char* payTextKey);
    void RefreshAfterEquip(eItemType type);

    eLanguage listLanguage_ = eLanguage::KOR;  // the language the list was written in
};
