#pragma once
// TextDelayEffect: a pooled world text that rises 0.2 units over 0.5 s with an ease at both
// ends, then fades out over 0.5 s. Its colour fade goes through one property block on the text
// (no material of its own); its sorting group places it.

#include <string>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "ui/BaseEffect.h"

namespace engine {
class GameObject;
class SortingGroup;
class TextMesh;
class Transform;
}  // namespace engine

class TextDelayEffect final : public BaseEffect {
public:
    // raster pixels per point of font size, as the battle's floating texts
    static constexpr float kPixelsPerPoint = 6.0f;

    engine::MaterialPropertyBlock Block;
    engine::Ref<engine::SortingGroup> SG;

    // A text from the pool at world position under parent, set and playing, on the Object
    // layer at sortingOrder; none without a pool.
    static TextDelayEffect* Create(engine::Transform* parent, const engine::Vector3& position, const std::string& text,
                                   int fontSize, const engine::Color& color, int sortingOrder);

    // Init, the text, its size and colour, the fade colour white; then plays.
    void SetInfo(const std::string& text, int fontSize, const engine::Color& color);
    void SetPropertyColor(const engine::Color& c);
    // the text mesh on the object or below it (none when the template has none)
    engine::TextMesh* Label();
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // the pool template "TextDelayEffect"
    static void RegisterTemplate();
    // the text child "Label" of a world text template, in the battle texts' look
    static void BuildWorldText(engine::GameObject& root);

protected:
    void OnAwake() override;
    engine::Routine _UpdateEffect() override;

private:
    engine::Ref<engine::TextMesh> label_;
};
