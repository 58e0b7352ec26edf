#pragma once
// UIWindowCharacterSkin: the skin window, opened from the character window. A tab per
// character (locked ones shut, with a lock); for the chosen character, every open skin of the
// item table by its display order with the character's own skin first, its avatar wearing
// what it wears, and for the chosen skin its picture, name in its grade's colour, description,
// options and the button that fits: equip, unequip, buy, or the way to the challenge that
// rewards it. Skins fit any character.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/LayoutItemCharacterSkin.h"
#include "ui/UIWindowScrollView.h"

class CharInfo;
class ItemInfo;
class UIItemAbility;
class UIMainChar;

class UIWindowCharacterSkin final : public UIWindowScrollView<const ItemInfo*, LayoutItemCharacterSkin> {
public:
    static constexpr float kAvatarSize = 350.0f;
    static constexpr float kAvatarCamScale = 0.6f;

    // set on the template
    std::vector<engine::Ref<engine::Toggle>> Tabs;
    std::vector<engine::Ref<engine::Image>> TabLocks;
    engine::Ref<engine::RectTransform> RectAvatar;
    engine::Ref<engine::Image> ItemImg;
    engine::Ref<engine::Label> ItemName, ItemDesc;
    engine::Ref<engine::Button> GoldBtn, ManaBtn, BuyBtn, BuyDiscountBtn, ChallengeRewardBtn, EquipBtn, UnequipBtn;
    engine::Ref<engine::Label> GoldText, ManaText, BuyText, BuyDiscountText;
    engine::Ref<engine::Label> DiscountValue;
    engine::Ref<engine::RectTransform> BuyWait, BuyDiscountWait;  // the busy marks of the store buttons

    std::vector<engine::Ref<UIItemAbility>> AbilityItems;
    engine::Ref<UIMainChar> MainChar;
    const CharInfo* CharData = nullptr;
    engine::Ref<LayoutItemCharacterSkin> SelectedItem;
    const ItemInfo* SelectedData = nullptr;
    std::vector<std::string> CharList;
    int CurIndex = 0;

    // the listed character's id; empty while none is set
    std::string CharID() const;

    void Show(const std::string& charID);
    // opened by name: on the lobby's chosen character, else the first
    void Show() override;
    using UIWindow::Show;
    void OnEnabled() override;
    void OnTab(int index, bool checkTab);
    void OnTab(engine::Toggle* toggle);
    void SetChar(int index);
    void UpdateTab();
    void OnSelectItem(LayoutItemCharacterSkin* cell);
    void SetAbilityData(int index, eOptionType type, float value);
    void UpdateBtn();
    // the store buttons carry the busy mark while a purchase waits (GameUtil::IsWaitShop)
    void UpdateWait();

    void OnBuySkin();
    void OnChallengeReward();
    void OnEquip();
    void OnUnequip();

    // Registers the window's template under "UI/Windows/UIWindowCharacterSkin".
    static void RegisterTemplate();

private:
    void FillLists();
    void RefreshAfterChange();
    void HideButtons();
};
