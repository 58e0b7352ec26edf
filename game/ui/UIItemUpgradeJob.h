#pragma once
// UIItemUpgradeJob: a job card of the job choice: the job of a weapon type with its picture,
// name, "master of" line and skill icon; locked cards show their lock images. Its toggle,
// turned on, hands the job row to the callback.

#include <functional>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseUI.h"

class SkillInfo;
class UpgradeJobInfo;

class UIItemUpgradeJob final : public BaseUI {
public:
    // set on the template
    engine::Ref<engine::Image> JobImg;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Image> Skill;
    std::vector<engine::Ref<engine::Image>> Lock;

    std::function<void(const UpgradeJobInfo*)> Callback;
    const UpgradeJobInfo* Data = nullptr;
    const SkillInfo* SkillData = nullptr;

    // The first job of the weapon type; a type without a job keeps the card's texts.
    void Show(eWeaponType weaponType, bool lock, std::function<void(const UpgradeJobInfo*)> callback);
    void SetLock(bool lock);
    void OnSelectJob(engine::Toggle* toggle);
    void PlayRolling() {}

    // A card `name` of 280 x 380 under parent, with its toggle, placed as UIBuilder::Rect
    // places it.
    static UIItemUpgradeJob* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset);
};
