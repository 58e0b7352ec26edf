#pragma once
// LayoutItemTraining: a cell of the training window: the course's stat and the value its
// level gives, its grade's colour, and one of three states: the level with the gold price of
// the next one (tapping buys it after a confirmation), the maximum, or the lock with how many
// items of the unlocking grade the player holds. Every purchase is saved at once.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseLayoutItem.h"

class TraningInfo;
class UserTraining;

class LayoutItemTraining final : public BaseLayoutItem {
public:
    static constexpr float kWidth = 560.0f;
    static constexpr float kHeight = 150.0f;

    // set on the template
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Image> GradeBg, StatIcon, LockIcon;
    engine::Ref<engine::Label> Level, Price;
    engine::Ref<engine::Label> LockedName, LockedValue;
    engine::Ref<engine::RectTransform> RectLevel, RectLevelMax, RectPrice, RectPriceMax, RectLocked;

    const TraningInfo* Data = nullptr;
    UserTraining* UserData = nullptr;
    engine::Ref<engine::Button> Btn;
    int Cost = -1;  // the next level's price; -1 until known

    bool IsMax() const;
    // whether the course can be trained (not locked, or enough items of its grade held)
    bool IsUnlocked() const;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void UpdateItem() override;
    void OnItemClick() override;

    // the pool template "LayoutItemTraining"
    static void RegisterTemplate();

private:
    void BuyLevel();
};
