#pragma once
// TargetDialog: the marker bobbing over the player's target, a pooled dialog under the window
// manager's dialog layer. It drops in from 75 units above the target's top while it fades in,
// then bobs 15 units up and down (ease out, whole units); it rises back and fades out as it
// goes, then gives itself back to the pool.

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/BaseDialog.h"

namespace engine {
class Image;
}
class BaseObject;

class TargetDialog final : public BaseDialog {
public:
    static constexpr float kDropHeight = 75.0f;
    static constexpr float kBobHeight = 15.0f;
    static constexpr float kBobTime = 0.4f;

    engine::Ref<engine::Image> Icon;

    // a marker from the pool under the dialog layer; none without the window manager or a pool
    static TargetDialog* Create();
    // follows the target's top (plus offset); without a target it stays where it is
    void Set(BaseObject* target, const engine::Vector3& offset);
    void Spawn(BaseObject* target, float duration, const engine::Vector3& offset);
    void Despawn(float duration);
    // the icon's height over the target's top, in UI units
    float IconY() const;

    // the pool template "TargetDialog"; also the target markers' dialog maker
    static void RegisterTemplate();

private:
    engine::Routine _Spawn(float duration);
    engine::Routine _Despawn(float duration);
    void Show(float y, float alpha);

    engine::Coroutine motion_;
};
