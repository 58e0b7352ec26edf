#pragma once
// BulletShell: a spent cartridge (on a shot) or an empty magazine (on a reload) thrown out
// of a gun: a small pooled sprite of the "Game" collection that bounces away from its
// shooter or drops to the shooter's feet, lies there a moment and goes back to the pool.
// The pool template is "BulletShell".
//
// Callers may rely on:
// - A bouncing shell lands within 2 units left or right and 1 unit up or down of its
//   shooter after 0.5 to 1 s of game time and is gone at most 1.2 s after landing; a
//   dropped one lands on its shooter's ground line within 0.25 units of the ejection
//   point horizontally, within 0.6 s, and is gone 1 s after landing.
// - A shell of type None does not move and stays until the stage's pool is cleared.
// - The motion runs in the shell's own Update (scaled game time; the spin is per frame,
//   scaled by the time scale), so a flying shell costs no routine and no allocation.
// Positions are in the object manager's node, which sits at the world origin.

#include <string>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "world/BaseObject.h"

namespace engine {
class CollectionSprite;
class SortingGroup;
}  // namespace engine
class ShellInfo;

class BulletShell final : public BaseObject {
public:
    engine::Ref<engine::CollectionSprite> Sprite;
    engine::Ref<engine::SortingGroup> SG;
    // the shooter (a battle character); none once it has gone back to the pool
    engine::PoolRef<BaseObject> Owner;
    engine::Vector2 From;
    engine::Vector2 To;
    const ShellInfo* Data = nullptr;

    // A shell from the pool at the world position pos under the object manager's node,
    // sorted at sortingOrder plus the row's offset and set moving by its type; none when
    // the pool gives none.
    static BulletShell* CreateShell(BaseObject* owner, const ShellInfo* data, const engine::Vector3& pos,
                                    int sortingOrder);

    using BaseObject::Init;
    // Owner, row and ejection point; with a row, its sprite and scale.
    void Init(BaseObject* owner, const ShellInfo* data, const engine::Vector3& pos);
    void Bounce();
    void Drop();
    // one of the row's landing sounds, at random, following the shell
    void PlaySound();
    void Remove() override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // the pool template "BulletShell"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void Update() override;

private:
    enum class Phase { Still, Flying, Waiting, Dropping, Sliding, Lying, Leaving };

    void StepFlight();
    void StepDrop();
    void StepSlide(float dt);
    void Spin(float degrees);
    void Land();
    // not valid from now on; back to the pool after delay seconds
    void Leave(float delay);

    Phase phase_ = Phase::Still;
    float t_ = 0.0f;
    float duration_ = 0.0f;
    float wait_ = 0.0f;          // a drop's start delay; the time left before leaving
    float slideSpeed_ = 0.0f;
    engine::Vector3 spinAxis_;
    engine::Vector2 control_;    // the bounce's Bezier control point
    engine::Vector2 ground_;     // the bounce's ground line start
    engine::Vector2 slideDir_;
};
