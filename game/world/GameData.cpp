#include "world/GameData.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kTemplate = "Prefab/GameData";

}  // namespace

GameData* GameData::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) {
        RegisterTemplate();
    }
    return Singleton::Inst();
}

void GameData::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        GameData& data = *root.AddComponent<GameData>();
        // A burst that settles: fast start, soft stop.
        data.CurveDash = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.2f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        // A shove that dies out quickly.
        data.CurveKnockback = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        // A lob travels at an even pace along its arc.
        data.CurveGrenadeMove = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // A wind-up, a lunge, a short stop.
        data.CurveDashAtk = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.2f}, {0.35f, 0.15f, 1.2f, 1.2f},
                                                    {1.0f, 1.0f, 0.0f, 0.0f}});
        data.CurveThrowMove = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    });
}
