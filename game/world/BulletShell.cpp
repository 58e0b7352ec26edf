/*
 * Plays the short life of an ejected shell as a state machine stepped by Update. CreateShell
 * spawns it, runs Init and starts Bounce or Drop by the row's ShellType. A bounce goes from Flying
 * to Sliding or Lying, a drop from Waiting to Dropping, and both end in Leaving, after which
 * Remove gives the shell back. The phases share t_, duration_ and wait_, so each change of phase
 * has to set the ones that the next phase reads.
 */
#include "world/BulletShell.h"

#include <algorithm>

#include "core/SpriteCollectionExtension.h"
#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "data/SHELL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/records/ShellInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }
engine::Vector3 Solid(const engine::Vector2& v) { return {v.x, v.y, 0.0f}; }

// Both axes are z, so the shell turns in the picture plane, one way or the other.
engine::Vector3 RandSpinAxis() { return Util::RandParams(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, -1)); }

}  // namespace

BulletShell* BulletShell::CreateShell(BaseObject* owner, const ShellInfo* data, const engine::Vector3& pos,
                                      int sortingOrder) {
    BulletShell* shell = ObjectPool::Spawn<BulletShell>(pos, ObjectManager::Node(), true);
    if (shell == nullptr) {
        return nullptr;
    }
    shell->Init(owner, data, pos);
    // This order lasts for a dropping shell; a bouncing one replaces it with its first flight
    // step, which sorts by the ground line.
    shell->SetSorting(SortingLayerUtil::OBJECT_ID(), sortingOrder + (data ? data->Sorting() : 0));
    switch (data ? data->ShellType : eShellType::None) {
        case eShellType::ShootBounce:
        case eShellType::ReloadBounce: shell->Bounce(); break;
        case eShellType::ShootDrop:
        case eShellType::ReloadDrop: shell->Drop(); break;
        // Without a row or a type the shell stays in Still, where Update does nothing, and lies
        // there until Remove is called.
        case eShellType::None: break;
    }
    return shell;
}

void BulletShell::OnAwake() {
    BaseObject::OnAwake();
    // References that are already set are kept; only missing ones are looked up.
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
    if (!Sprite) Sprite = gameObject()->GetComponentInChildren<engine::CollectionSprite>(true);
}

void BulletShell::Init(BaseObject* owner, const ShellInfo* data, const engine::Vector3& pos) {
    BaseObject::Init();
    phase_ = Phase::Still;
    Owner = owner;
    Data = data;
    From = Flat(pos);
    if (data != nullptr) {
        SpriteCollectionExtension::SetSprite(Sprite.get(), "Game", data->Resource());
        SetScale(data->Scale);
    }
}

void BulletShell::Bounce() {
    // The owner's ground point; a shooter already gone leaves its shell where it was ejected.
    const engine::Vector2 feet = Owner ? Flat(Owner->Trans->position()) : From;
    const float dx = engine::Random::Range(-2.0f, 2.0f);
    const float dy = engine::Random::Range(-1.0f, 1.0f);
    To = feet + engine::Vector2(dx, dy);
    // The start of the ground line: straight below the ejection point, at the height of the feet.
    // StepFlight sorts the shell by a point on this line and not by its height in the air.
    ground_ = {From.x, feet.y};
    // The curve passes only halfway towards its control point, so lifting that by 2 makes the arc
    // pass 1 above the midpoint. From (0, 1) to (1, 0) the control point is (0.5, 2.5) and the
    // shell is at (0.5, 1.5) halfway.
    control_ = (From + To) * 0.5f + engine::Vector2(0.0f, 2.0f);
    spinAxis_ = RandSpinAxis();
    t_ = 0.0f;
    duration_ = engine::Random::Range(0.5f, 1.0f);
    phase_ = Phase::Flying;
    // Sets the first place and sorting order at once, without waiting for the next Update.
    StepFlight();
}

void BulletShell::Drop() {
    const float feetY = Owner ? Owner->Trans->position().y : From.y;
    // A drop falls nearly straight down, at most 0.25 to either side, and ends at the owner's
    // height, or at its own without an owner.
    To = {From.x + engine::Random::Range(-0.25f, 0.25f), feetY};
    // A short random wait keeps shells ejected together from falling in step.
    wait_ = engine::Random::Range(0.0f, 0.1f);
    phase_ = Phase::Waiting;
}

// Each phase moves on by the frame's delta first, then steps or ends, as a routine that
// yields once per frame would.
void BulletShell::Update() {
    const float dt = engine::Time::deltaTime();
    switch (phase_) {
        case Phase::Still: return;
        case Phase::Flying:
            t_ += dt;
            if (t_ < duration_) {
                StepFlight();
            } else {
                Land();
            }
            return;
        case Phase::Waiting:
            wait_ -= dt;
            if (wait_ <= 0.0f) {
                spinAxis_ = RandSpinAxis();
                t_ = 0.0f;
                duration_ = engine::Random::Range(0.2f, 0.5f);
                phase_ = Phase::Dropping;
                StepDrop();
            }
            return;
        case Phase::Dropping:
            t_ += dt;
            if (t_ < duration_) {
                StepDrop();
            } else {
                PlaySound();
                Leave(1.0f);
            }
            return;
        case Phase::Sliding:
            // StepSlide adds the delta itself after moving, so this test sees the time of the
            // earlier steps only.
            if (t_ < duration_) {
                StepSlide(dt);
            } else {
                // Subtracting the slide's length makes slide and wait last about 1 s together,
                // plus up to 0.2 s: after a slide of 0.3 s the shell waits 0.7 to 0.9 s. Lying
                // uses the same sum.
                Leave(1.0f - duration_ + engine::Random::Range(0.0f, 0.2f));
            }
            return;
        case Phase::Lying:
            t_ += dt;
            if (t_ >= duration_) {
                Leave(1.0f - duration_ + engine::Random::Range(0.0f, 0.2f));
            }
            return;
        case Phase::Leaving:
            wait_ -= dt;
            if (wait_ <= 0.0f) {
                Remove();
            }
            return;
    }
}

void BulletShell::StepFlight() {
    const float k = t_ / duration_;
    SetLocalPos(Util::BezierCurve(Solid(From), Solid(control_), Solid(To), k));
    // Ten degrees per update at normal time scale, and none while the scale is zero.
    Spin(10.0f * engine::Time::timeScale());
    // its shadow line runs from below the ejection point to the landing point
    SetSortingOrder(GameUtil::CalSortingOrder(Solid(ground_ + (To - ground_) * std::clamp(k, 0.0f, 1.0f))));
}

void BulletShell::StepDrop() {
    SetLocalPos(Solid(From + (To - From) * std::clamp(t_ / duration_, 0.0f, 1.0f)));
    Spin(10.0f * engine::Time::timeScale());
}

// Along the shell's own, spinning axes: a slide that curls as it slows.
void BulletShell::StepSlide(float dt) {
    Trans->Translate(Solid(slideDir_ * (dt * slideSpeed_)));
    // The spin runs down with the slide: 5 degrees in the first step, 2.5 halfway through. It has
    // to use t_ before the delta is added below.
    Spin(engine::Time::timeScale() * (1.0f - t_ / duration_) * 5.0f);
    t_ += dt;
}

void BulletShell::Land() {
    PlaySound();
    t_ = 0.0f;
    duration_ = engine::Random::Range(0.1f, 0.5f);
    // The first roll chooses between sliding and lying still; the second, made only for a slide,
    // may reverse the spin.
    if (Util::Rand(50, 100)) {
        if (Util::Rand(50, 100)) {
            spinAxis_ = -spinAxis_;
        }
        const engine::Vector2 d = To - From;
        // A shell that landed where it started has no direction to slide in, so it only spins on
        // the spot.
        slideDir_ = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector2();
        slideSpeed_ = engine::Random::Range(0.1f, 0.3f);
        phase_ = Phase::Sliding;
        // The slide begins in the landing frame, so the shell does not stop for a frame in
        // between.
        StepSlide(engine::Time::deltaTime());
    } else {
        phase_ = Phase::Lying;
    }
}

// As DelayRemove, without a routine: not valid from now on, back to the pool in the first
// frame after the delay has passed.
void BulletShell::Leave(float delay) {
    phase_ = Phase::Leaving;
    // Set when the wait begins, although the shell stays visible until the wait is over.
    Removing = true;
    wait_ = delay;
}

void BulletShell::Spin(float degrees) { Trans->Rotate(spinAxis_ * degrees); }

void BulletShell::PlaySound() {
    if (Data == nullptr || Data->Sound.empty()) {
        return;
    }
    // an empty cell reads as one empty id: drawn, and nothing plays
    const std::string id = Util::Rand(Data->Sound);
    if (!id.empty()) {
        SOUND_INFO::Play(id, Trans, 1.0f);
    }
}

void BulletShell::Remove() {
    // Stops the state machine before the shell goes back, so no phase is left to carry on. The
    // sprite is reset before the base class takes over.
    phase_ = Phase::Still;
    SpriteCollectionExtension::Reset(Sprite.get());
    BaseObject::Remove();
}

void BulletShell::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void BulletShell::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

void BulletShell::RegisterTemplate() {
    engine::Resources::RegisterTemplate("BulletShell", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        engine::GameObject* picture = engine::GameObject::Create("Sprite");
        picture->transform()->SetParent(root.transform(), false);
        picture->AddComponent<engine::CollectionSprite>()->SetSorting(SortingLayerUtil::OBJECT(), 0);
        // Added last, when the group and the picture that OnAwake looks for are already in place.
        root.AddComponent<BulletShell>();
    });
}
