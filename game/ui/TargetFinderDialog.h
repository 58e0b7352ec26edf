#pragma once
// TargetFinderDialog: the pointer at the player's side towards a monster that is off screen:
// an arrow turned towards it 2 units out from the player (nearer when the monster is nearer),
// the monster's distance in metres, and a normal or a boss icon. It hides while its monster is
// on screen and gives itself back when the monster is gone. A pooled dialog on the dialog
// layer ("TargetFinderDialog").
//
// List holds the live pointers in creation order. A pointer leaves it whenever it goes back
// to its pool (Remove, AllClear, its own check, or the dialog layer's clearing at a scene
// change) or is destroyed, so List never names a pointer of an earlier scene.

#include <vector>

#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseDialog.h"

class BaseChar;
class BaseObject;

class TargetFinderDialog final : public BaseDialog {
public:
    // beyond this distance the pointer stays this far out
    static constexpr float kReach = 2.0f;

    // set on the template
    engine::Ref<engine::RectTransform> Main;
    engine::Ref<engine::Image> IconBoss;
    engine::Ref<engine::Image> IconNormal;
    engine::Ref<engine::RectTransform> Arrow;
    engine::Ref<engine::Label> LengthText;

    engine::PoolRef<BaseObject> OwnerChar;
    engine::PoolRef<BaseChar> Target;

    // A pointer from origin to target; none without the dialog layer or a pool, or for a
    // missing origin or a target that is gone.
    static TargetFinderDialog* Create(BaseObject* origin, BaseChar* target, bool isBoss);
    // the first pointer to that target given back; nothing when there is none
    static void Remove(const BaseChar* target);
    // every pointer given back
    static void AllClear();
    static const std::vector<engine::Ref<TargetFinderDialog>>& List() { return list_; }

    void Set(BaseChar* target, bool isBoss);
    // the target exists and is neither removed nor being removed
    bool IsTargetValid() const;
    // true while the target is off screen; with a target gone the pointer gives itself back
    // and answers false
    bool CheckTarget();
    void UpdatePos() override;
    void Remove() override;
    bool IsPointing() const;

    // the pool template "TargetFinderDialog"; also the registry's and the wave spawner's
    // pointers to monsters off screen
    static void RegisterTemplate();

protected:
    void OnDestroy() override;

private:
    void Unlist();
    void ShowMain(bool shown);

    static inline std::vector<engine::Ref<TargetFinderDialog>> list_;
};
