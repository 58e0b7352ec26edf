// The object manager's view of the stage: its set-up from the quality option, the scan of the
// targetable map objects in view three times a second, the queries over them, and the
// screen's vignette.

#include <algorithm>

#include "core/UtilGeometry.h"
#include "core/UtilScreen.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenVignette.h"
#include "engine/runtime/Time.h"
#include "profile/USER.h"
#include "world/BgItem.h"
#include "world/BgManager.h"
#include "world/ObjectManager.h"
#include "world/WeatherEffects.h"

// Reads the quality option once and applies it to the vignette and the weather effects; HighSpec
// keeps the answer for InitVignette. A vignette that is already assigned takes precedence over the
// one found on this object.
void ObjectManager::OnAwake() {
    HighSpec = USER::Option().Spec == eSpec::High;
    if (!PostEffector) PostEffector = gameObject()->GetComponent<engine::ScreenVignette>();
    if (engine::ScreenVignette* vignette = PostEffector.get()) vignette->SetEnabled(HighSpec);
    WeatherEffects::Enabled = HighSpec;
}

void ObjectManager::Update() {
    // Counted in frames, not seconds: at a target of 60 the scan runs on every 20th frame. If the
    // real frame rate falls below the target, the scans become rarer too.
    if (engine::Time::frameCount() % ScanInterval(engine::Time::targetFrameRate()) == 0) RecordInCameraObjs();
    UpdateSkill();
}

// The lower limit of 1 keeps the modulo in Update from dividing by zero: a target of 2, or of -1,
// gives 0 in integer division and then means a scan on each frame.
int ObjectManager::ScanInterval(int targetFrameRate) { return std::max(1, targetFrameRate / 3); }

void ObjectManager::RecordInCameraObjs() {
    // Emptied before the check below, so without a background manager the queries find nothing
    // instead of the objects of an earlier scan.
    InCameraObjs.clear();
    if (!BgManager::IsValid()) return;
    const engine::Bounds view = Util::GetCameraBounds(engine::Camera::main(), 1.0f, 1.0f);
    const engine::Vector3 lo = view.min();
    const engine::Vector3 hi = view.max();
    for (const engine::PoolRef<BgItem>& held : BgManager::Inst()->BgObjs) {
        BgItem* item = held.get();
        if (!item || !item->IsValid() || !item->TargetAble()) continue;
        const engine::Vector3 at = item->Trans->position();
        // Only the object's position counts, borders included; one that merely reaches into the
        // view from outside is not recorded.
        if (at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y) InCameraObjs.emplace_back(item);
    }
}

// Searches the result of the last scan, not the whole stage, so objects are tested again for
// having gone since. The radius itself is excluded: at a distance of exactly 2, a radius of 2 does
// not find the object.
std::vector<BaseObject*> ObjectManager::FindObjs(const engine::Vector3& center, float radius) const {
    std::vector<BaseObject*> found;
    for (const engine::PoolRef<BaseObject>& held : InCameraObjs) {
        BaseObject* o = held.get();
        if (o && o->IsValid() && engine::Vector3::Distance(o->Trans->position(), center) < radius) found.push_back(o);
    }
    return found;
}

// Unlike the circle query, this one measures to the object's Center() and not to its position.
std::vector<BaseObject*> ObjectManager::FindObjs(const engine::Vector3& center, const engine::Vector3& forward,
                                                 float radius, float angle) const {
    std::vector<BaseObject*> found;
    for (const engine::PoolRef<BaseObject>& held : InCameraObjs) {
        BaseObject* o = held.get();
        if (o && o->IsValid() && Util::IsInArc(center, o->Center(), forward, radius, angle)) found.push_back(o);
    }
    return found;
}

void ObjectManager::InitVignette(const engine::Color& vignetteColor) {
    engine::ScreenVignette* vignette = PostEffector.get();
    if (!HighSpec || !vignette) return;
    vignette->SetColor(vignetteColor);
}
