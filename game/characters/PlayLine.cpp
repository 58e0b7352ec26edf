/*
 * Draws a warning line from a character's shoot point along its aim and takes it away after a set
 * time. Create spawns the line, Init binds it and draws it once, and Play starts the timer. Each
 * frame Update refreshes the direction if asked and redraws, so the start follows the shoot point
 * even when the direction is fixed.
 */
#include "characters/PlayLine.h"

#include "characters/BaseChar.h"
#include "characters/PlayFireData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"

PlayLine* PlayLine::Create(BaseChar* owner, float maxDistance, float duration, bool lookUpdate, int layerMask) {
    auto* line = ObjectPool::Spawn<PlayLine>(ObjectManager::Node(), false);
    if (!line) return nullptr;
    line->Init(owner, maxDistance, lookUpdate, layerMask);
    line->Play(duration);
    return line;
}

void PlayLine::Init(BaseChar* owner, float maxDistance, bool lookUpdate, int layerMask) {
    // The renderer is looked up once and kept when the pooled line is used again.
    if (!Line) Line = gameObject()->GetComponent<engine::LineRenderer>();
    Owner = owner;
    Follow = owner ? owner->GetPoint(eCharPointType::Shoot1) : nullptr;
    MaxDistance = maxDistance;
    LookUpdate = lookUpdate;
    CheckLayerMask = layerMask;
    // The direction is read here even without LookUpdate, since this is the only time a fixed line
    // gets one. It must be set before the first draw below.
    Dir = owner ? owner->GetCurDir() : engine::Vector3::zero();
    UpdatePosition();
}

void PlayLine::Play(float duration) {
    // An older timer would otherwise still run and remove the line before the new duration is
    // over.
    if (removal_.IsRunning()) StopCoroutine(removal_);
    removal_ = StartCoroutine(_Remove(duration));
}

engine::Routine PlayLine::_Remove(float duration) {
    co_await engine::WaitForSeconds{duration};
    Remove();
}

void PlayLine::Update() {
    if (LookUpdate) {
        BaseChar* owner = Owner.get();
        Dir = owner ? owner->GetCurDir() : engine::Vector3::zero();
    }
    UpdatePosition();
}

void PlayLine::UpdatePosition() {
    engine::Transform* start = Follow.get();
    engine::LineRenderer* line = Line.get();
    if (!start || !line) return;
    const engine::Vector3 from = start->position();
    float length = MaxDistance;
    engine::RaycastHit hit;
    // A zero direction skips the ray and leaves both ends on the start point. With a unit
    // direction, a MaxDistance of 10 and a hit at 4, the line is 4 long; without a hit it is 10.
    if (Dir.sqrMagnitude() > 0.0f &&
        engine::Physics::Raycast({from.x, from.y}, {Dir.x, Dir.y}, hit, MaxDistance, CheckLayerMask)) {
        length = hit.distance;
    }
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, from + Dir * length);
}

float PlayLine::Length() const {
    const engine::LineRenderer* line = Line.get();
    // Fewer than two points means there is no segment to measure.
    if (!line || line->positionCount() < 2) return 0.0f;
    return engine::Vector3::Distance(line->GetPosition(0), line->GetPosition(1));
}

void PlayLine::RegisterTemplate() {
    engine::Resources::RegisterTemplate("PlayLine", [](engine::GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        // a thin red sight line that thins and fades towards its end
        line->SetStartWidth(0.06f);
        line->SetEndWidth(0.03f);
        line->SetStartColor(engine::Color(1.0f, 0.2f, 0.15f, 0.8f));
        line->SetEndColor(engine::Color(1.0f, 0.2f, 0.15f, 0.25f));
        line->SetSortingLayerName("ObjectOver");
        root.AddComponent<PlayLine>();
    });
    // Attack steps reach the line only through this function, so until this registration has run
    // they show none.
    PlayFireData::CreateLine = [](BaseChar& owner, float range, float duration, bool follow, int mask) {
        Create(&owner, range, duration, follow, mask);
    };
}
