#pragma once
// UIWindowCharacter: the lobby's character window. Every character of the table in table
// order, one at a time: a tab each, a large live avatar with previous and next (wrapping
// around), four information tabs (the character, its sub-weapon, its skill, its equipped
// skin) and the button that fits the character: Play (with the skin change), its unlock
// price, its store price, or the way to the challenge that rewards it. Choosing a character
// here selects it in the lobby scene, so the hub's Play takes it into the stage.
//
// It opens only over the lobby scene, on the lobby's selected character, and keeps its list
// and avatar for the rest of the game once built.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/UIWindow.h"

class CharInfo;
class GunIcon;
class ItemInfo;
class SkillInfo;
class UIItemAbility;
class UIMainChar;

ONAIR_ENUM(eCharTab, Char = 0, SubWeapon = 1, Skill = 2, Skin = 3)

class UIWindowCharacter final : public UIWindow {
public:
    static constexpr float kAvatarSize = 350.0f;
    static constexpr float kAvatarCamScale = 0.6f;

    // set on the template
    std::vector<engine::Ref<engine::Toggle>> Tabs;  // one per character, in the table's order
    engine::Ref<engine::Label> InfoTitle, InfoDesc;
    engine::Ref<engine::Image> InfoImg;
    engine::Ref<GunIcon> InfoGun;
    std::vector<engine::Ref<engine::Toggle>> CharTabs;  // by eCharTab
    engine::Ref<engine::Label> CharName;
    engine::Ref<engine::Image> CharIcon;
    engine::Ref<GunIcon> CharSubWeaponIcon;
    engine::Ref<engine::Image> CharSkillIcon, CharSkinIcon;
    engine::Ref<engine::RectTransform> RectAvatar;
    engine::Ref<engine::Button> ChangeSkinBtn, PlayBtn, GoldBtn, ManaBtn, BuyBtn, BuyDiscountBtn, ChallengeRewardBtn;
    engine::Ref<engine::Label> GoldText, ManaText, BuyText, BuyDiscountText;
    engine::Ref<engine::Label> DiscountValue;
    engine::Ref<engine::RectTransform> BuyWait, BuyDiscountWait;  // the busy marks of the store buttons

    // found among the window's children on first showing
    std::vector<engine::Ref<UIItemAbility>> AbilityItems;
    engine::Ref<UIMainChar> MainChar;
    const CharInfo* CharData = nullptr;
    const SkillInfo* SkillData = nullptr;
    const ItemInfo* SkinData = nullptr;  // none while no skin is equipped
    std::vector<std::string> CharList;
    int CurIndex = 0;

    void Show() override;
    void OnEnabled() override;

    // opens the character at index; with checkTab its tab is turned on too
    void OnTab(int index, bool checkTab);
    void OnTab(engine::Toggle* toggle);
    void UpdateTab();
    void OnPrev();
    void OnNext();
    void SetChar(int index);
    void UpdateChar();
    void UpdateCharSkin();
    void UpdateLocked();
    // the store buttons carry the busy mark while a purchase waits (GameUtil::IsWaitShop)
    void UpdateWait();

    void OnCharTab(eCharTab tab);
    void OnCharTab(engine::Toggle* toggle);
    void ResetInfo();
    void OnCharInfo();
    void OnCharSubWeapon();
    void OnCharSkill();
    void OnCharSkin();
    // row index shows type and value; an index outside the rows or the type None shows nothing
    void SetAbilityData(int index, eOptionType type, float value);

    void OnChangeSkin();
    void OnPlay();
    void OnBuyChar();
    void OnBuyCharByGameMoney();
    void OnChallengeReward();

    // the id of the shown character; empty before the list exists
    std::string CharID() const;

    // Registers the window's template under "UI/Windows/UIWindowCharacter".
    static void RegisterTemplate();

private:
    void FillLists();
    void RebuildLayout();
};
