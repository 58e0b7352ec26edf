#pragma once
// UIPopupMonsterCount: the counter of the stage's monsters still to defeat, with an icon that
// shakes at every defeat. One counter serves the whole scene: it is taken from the pool on its
// first Show and then only slides in and out (it leaves with the dialog layer at a scene
// change, and Inst then reads as none).

#include <array>
#include <functional>

#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "ui/UIPopupBanner.h"

namespace engine {
class Image;
class Label;
}

class UIPopupMonsterCount final : public UIPopupBanner {
public:
    static constexpr float kCounterY = -50.0f;
    static constexpr float kShakeStep = 0.05f;

    static UIPopupMonsterCount* Inst();

    std::array<engine::Ref<engine::Image>, 3> Icon;
    engine::Ref<engine::Label> Count;
    bool IsShake = false;
    float ShakeTime = 0.0f;
    int ShakeIndex = 0;

    static UIPopupMonsterCount* Show();
    // slides the counter away, then calls back; nothing before the first Show
    static void Close(std::function<void()> callback);
    static void Shake();
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void ShakeStep();
    static inline engine::PoolRef<UIPopupMonsterCount> inst_;
};
