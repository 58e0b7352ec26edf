#pragma once
// LayoutItemChallenge: a cell of the challenge window: the challenge's name and mission, a
// picture of its reward (a character, an item in its grade's frame, a dragon, a weapon, mana
// dust or gold) and one of three states: the progress towards the mission, the claim button,
// or the mark that the reward was claimed. Claiming grants the reward once, shows the reward
// reveal and saves at once.

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseLayoutItem.h"

class ChallengeInfo;
class GunIcon;
class UIMainChar;
class UIWindowChallenge;

class LayoutItemChallenge final : public BaseLayoutItem {
public:
    static constexpr float kWidth = 780.0f;
    static constexpr float kHeight = 124.0f;

    // set on the template
    engine::Ref<engine::Label> Name, Desc, ItemName, ItemCount;
    engine::Ref<engine::RectTransform> Body;
    engine::Ref<engine::Image> Grade, DragonImg, ItemImg, GoldImg, ManaImg;
    engine::Ref<GunIcon> Gun;
    engine::Ref<engine::RectTransform> Progress, Reward, Complete;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::Label> ProgressText;
    engine::Ref<engine::Image> Blink;

    const ChallengeInfo* Data = nullptr;
    engine::Ref<UIWindowChallenge> ChallengeWin;
    engine::Ref<UIMainChar> MainChar;

    bool IsComplete() const;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void UpdateItem() override;
    void Finded() override;
    // the claim button
    void OnReward();

    // the pool template "LayoutItemChallenge"
    static void RegisterTemplate();

private:
    void UpdateRewardView();
};
