#pragma once
// PlayFireData: one attack step of a monster. It plays a clip for a set time, fires the
// weapon's next shot group at each of its event times, may move along a curve, aims until a
// set moment and may show a warning line. Its owner's queue runs Update once a frame while the
// step is at its head and drops it when Update answers false.
//
// The step's length is the largest of AnimTime, its event times and its move curve's last key;
// its aim window closes at the smaller of the last event time and the largest value before it
// (AnimTime for a step without event times). The clip, the timed shot groups and the movement
// are started through the object manager (ObjectManager::PlayFire) on the first Update, and
// only for a step with an owner, a fire pattern and an event-time list (an empty list plays
// the clip and fires nothing); they run on their own and check the owner's life themselves.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/EnumsLook.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"

class BaseChar;
class FireData;

class PlayFireData {
public:
    engine::PoolRef<BaseChar> Owner;
    bool UpdateAim = false;
    bool CheckLive = true;
    eAnimClipType ClipType = eAnimClipType::None;
    float AnimTime = 0.0f;
    bool UseAnimSpeed = false;
    // the owner's pattern; it must outlive the step's shots (the owner keeps it)
    ::FireData* FireData = nullptr;
    // none: no shots and no clip; empty: the clip and no shots
    std::optional<std::vector<float>> EventTimes;
    std::optional<engine::AnimationCurve> MoveCurve;
    engine::Vector3 MoveDir;
    bool Tracking = false;
    float LineRange = 0.0f;
    float LineDuration = 0.0f;
    int LineLayerMask = 0;
    bool IsStart = false;
    float EndTime = 0.0f;
    float UpdateAimTime = 0.0f;

    // The warning line of a step (PlayLine::Create: owner, range, duration, follow the aim,
    // layer mask at which it stops). Unset: no line shows.
    static inline std::function<void(BaseChar& owner, float range, float duration, bool follow, int layerMask)>
        CreateLine;

    PlayFireData& SetMove(const engine::AnimationCurve& curve, const engine::Vector3& dir);
    PlayFireData& SetTracking(bool tracking);
    // the line's length, how long it shows and the physics layer it stops at; an unknown
    // layer name gives the mask 0 (it stops at nothing)
    PlayFireData& SetLine(float range, float duration, std::string_view layerName);

    // one frame of the step; true while it lasts, false once it is over
    bool Update();

    // the end of the aim window and the step's length, from AnimTime, the event times and the curve
    float AimWindow() const;
    float Length() const;
};

class PlayFireDataExtension {
public:
    static std::vector<PlayFireData>& SetTracking(std::vector<PlayFireData>& steps, bool tracking);
};
