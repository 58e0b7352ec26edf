#pragma once
// UIMinimap: the stage's minimap with the player's marker and the stage number, sized to the
// map's shape: up to 350 wide and 100 high for wide maps, 100 wide for tall ones.

#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
class RectTransform;
class Transform;
}

class UIMinimap final : public Singleton<UIMinimap> {
public:
    engine::Ref<engine::RectTransform> MyRect;
    engine::Ref<engine::RectTransform> Me;
    engine::Ref<engine::Label> StageText;
    engine::Ref<engine::Transform> MeObj;
    // world units per minimap pixel
    float Value = 1.0f;

    // the top-right corner in the status window: under the gold bar and the pause button
    static constexpr engine::Vector2 kRestPos{-20.0f, -80.0f};

    void Init(const engine::Rect& rect, int stageOrder);
    void SetStage(int order);
    // moves the minimap into home (the status window), at its rest position there
    void Dock(engine::Transform* home);

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    bool inited_ = false;
};
