#pragma once
// UIWindowUpgradeJob: the job choice of a run, among the jobs of three weapon types: the run
// weapon's type in the middle, unlocked and chosen at first, and the two types the player
// fought most with at its sides, shown with their locks. A card shows its job's four stat
// options and its skill; the upgrade button makes the run take the job chosen.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class UIItemAbility;
class UIItemUpgradeJob;
class UpgradeJobInfo;

class UIWindowUpgradeJob final : public UIWindow {
public:
    static constexpr int kCards = 3;
    static constexpr int kOptions = 4;

    // set on the template
    engine::Ref<engine::Image> SkillIcon;
    engine::Ref<engine::Label> SkillDesc;
    std::vector<engine::Ref<UIItemUpgradeJob>> Items;
    std::vector<engine::Ref<UIItemAbility>> Abilitys;
    // the job chosen
    std::string UpgradeJobID;

    // Registers the window's template under "UI/Windows/UIWindowUpgradeJob".
    static void RegisterTemplate();

    void Show() override;
    // a card's pick: the job's options and skill; nothing for no row
    void SetSelectedClass(const UpgradeJobInfo* data);
    // option row index shows the stat; a type None hides it
    void SetAbility(int index, eOptionType type, float value);
    void OnUpgrade();
};
