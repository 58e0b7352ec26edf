#pragma once
// TM_TextEffect: the floating word or number of the battle (damage, heal, gold, ammunition,
// "MAX", level), a pooled world text drawn over the objects of its ground line. The text
// draws as one sorting group with a dark drop shadow under it, so it reads over any ground.
// See FloatingTextEffect for its motions and life.

#include <string>

#include "engine/object/Ref.h"
#include "world/FloatingTextEffect.h"

namespace engine {
class SortingGroup;
class TextMesh;
}  // namespace engine

class TM_TextEffect final : public FloatingTextEffect {
public:
    using eStyle = FloatingTextEffect::eStyle;
    // raster pixels per point of text size: a size 8 damage number stands about half a unit tall
    static constexpr float kPixelsPerPoint = 6.0f;

    engine::Ref<engine::TextMesh> Label;
    engine::Ref<engine::TextMesh> Shadow;
    engine::Ref<engine::SortingGroup> SG;

    // A text from the pool at world position pos, set and playing, on the ObjectOver layer
    // one order above its owner's ground point; none without a pool.
    static TM_TextEffect* Create(const engine::Vector3& pos, const engine::Vector3& ownerPos, const std::string& text,
                                 int textSize, const engine::Color& textColor, eStyle style);

    void SetColor(const engine::Color& c) override;
    engine::Color GetColor() const override;
    // 0.4 to 0.6 s
    float RandTime() const override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // the pool template "TM_TextEffect"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void SetText(const std::string& text, int textSize) override;
    float FallSide() const override { return 1.0f; }
};
