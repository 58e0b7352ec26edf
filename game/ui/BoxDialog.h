#pragma once
// BoxDialog: the plate over a supply box while the player stands at it: the box's name and,
// for a paid box, its price (gold, health, rounds, grenades, or an advertisement to watch).
// The use button opens the box through it; a price that cannot be paid shakes. Made with the
// box, given back with it ("BoxDialog" from the pool, on the dialog layer).

#include "data/EnumsMonster.h"
#include "engine/base/Vector2.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseDialog.h"

class BoxChar;
class MonsterInfo;

class BoxDialog final : public BaseDialog {
public:
    static constexpr float kMinWidth = 120.0f;
    static constexpr float kNamePadding = 30.0f;

    // set on the template
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Image> IconCost;
    engine::Ref<engine::Image> IconAd;
    engine::Ref<engine::Label> CostValue;
    engine::Ref<engine::RectTransform> RectCost;

    engine::PoolRef<BoxChar> OwnerBoxChar;
    const MonsterInfo* MonsterData = nullptr;

    // the plate over the box, hidden; none without the dialog layer or a pool
    static BoxDialog* Create(BoxChar* box);
    void Set(BoxChar* box);
    // the price shown: its icon and amount (rounds as magazines of the player's main gun)
    void UpdateCost(eOpenCostType type, float value);
    // the use button on this box: it opens, or its price shakes when it cannot be paid
    void Open();
    // whether the price row is shaking
    bool IsShaking() const { return shake_.IsRunning(); }

    // the pool template "BoxDialog"; also the supply boxes' plate
    static void RegisterTemplate();

private:
    engine::Routine _Shake(float duration, engine::Vector2 strength, int vibrato, float randomness);
    void StopShake();

    engine::Coroutine shake_;
    engine::Vector2 costHome_;
};
