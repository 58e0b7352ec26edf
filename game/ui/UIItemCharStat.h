#pragma once
// UIItemCharStat: one stat of a run's level-up window: its name, level, icon, the value the
// current level gives, and either the cost of the next level with an upgrade button or the
// max mark at level 10. A press spends the run's unspent stat points one level at a time.

#include <functional>

#include "data/EnumsChar.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class AbilityInfo;
class CharStatUpInfo;

class UIItemCharStat final : public engine::Behaviour {
public:
    static constexpr int kMaxLevel = 10;

    // set on the template
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Label> Value;
    engine::Ref<engine::Label> Point;  // the next level's cost
    engine::Ref<engine::RectTransform> RectUpgrade;
    engine::Ref<engine::RectTransform> RectMax;

    eOptionType CharStatType = eOptionType::None;
    int CurLevel = 0;
    int CurCost = 0;
    std::function<void()> Callback;
    const AbilityInfo* AbilityData = nullptr;

    // The control window's level-up prompt: put away (false) once no stat points are left.
    // Installed by the control window; empty while there is none.
    static inline std::function<void(bool show)> OpenCharStatUp;

    bool IsMax() const { return CurLevel > kMaxLevel - 1; }
    // the stat-upgrade row of the stat at the current level, or none
    const CharStatUpInfo* CurData() const;

    void SetData(eOptionType stat, int level, std::function<void()> callback);
    void UpdateTitle();
    void UpdateLevel();
    void UpdateImage();
    void UpdateValue();
    // the cost of the next level (1 without its row), or the max mark
    void UpdatePoint();
    // its button
    void OnUpgrade();

    // A row `name` of 560 x 84 under parent, placed as UIBuilder::Rect places it.
    static UIItemCharStat* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset);
};
