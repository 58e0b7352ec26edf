#pragma once
// CameraEffector: the stage camera's shake. Entries are added with an amount in hundredths
// of a world unit and a duration in seconds of game time; while any is left the effector
// runs after the follow each frame and jitters the camera around the follow position (with no
// player followed, around where the camera stood when the shake began, and back there once
// it ends). It disables itself when no entry is left, and a paused game does not shake.

#include <vector>

#include "core/Singleton.h"
#include "engine/base/Vector3.h"

enum class eCameraEffectType { None = 0, Shake = 1 };

class CameraEffector final : public Singleton<CameraEffector> {
public:
    struct Data {
        eCameraEffectType Type = eCameraEffectType::None;
        float Duration = 0.0f;  // seconds left
        float Amount = 0.0f;    // world units
        engine::Vector3 OriginalPos;  // the rest position: where the camera stood when the shake began
    };

    std::vector<Data> DataList;

    // Add on the scene's effector; nothing without one.
    static void Play(eCameraEffectType type, float amount, float duration);
    void Add(eCameraEffectType type, float amount, float duration);
    // Ends every entry; they are dropped at the next frame.
    static void Stop();

protected:
    void OnAwake() override;
    void Update() override;
};
