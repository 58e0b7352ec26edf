/*
 * Shows a floating text with a single mesh whose colour lives in a material property block rather
 * than in the mesh. Create takes an instance from the pool and starts it through Set; SetColor
 * writes the block and applies it, and GetColor reads it back. The template fixes the sorting
 * layer once.
 */
#include "world/TextEffect.h"

#include "core/UtilColor.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "world/ObjectPool.h"

namespace {

// its sizes run from 24 to 34: about a third to a half of a unit tall
constexpr float kPixelsPerPoint = 1.5f;

}  // namespace

TextEffect* TextEffect::Create(const engine::Vector3& pos, const engine::Vector3& ownerPos, const std::string& text,
                               int textSize, const engine::Color& textColor, eStyle style) {
    auto* effect = ObjectPool::Spawn<TextEffect>(pos, nullptr, true);
    if (!effect) return nullptr;
    effect->Set(ownerPos, text, textSize, textColor, style);
    return effect;
}

void TextEffect::OnAwake() {
    BaseObject::OnAwake();
    // Begins with an empty block, so no colour is recorded until SetColor is called.
    PropBlock = engine::MaterialPropertyBlock();
}

void TextEffect::SetText(const std::string& text, int textSize) {
    if (Label) ShowText(*Label, text, textSize, kPixelsPerPoint);
}

void TextEffect::SetColor(const engine::Color& c) {
    // The block must hold the new colour before it is applied on the next line; the block is also
    // the only record that GetColor reads.
    PropBlock.SetColor("_Color", c);
    Util::SetProperty(Label.get(), &PropBlock);
}

engine::Color TextEffect::GetColor() const {
    // White is the starting value handed to the lookup in the block.
    engine::Color c = engine::Color::white();
    PropBlock.GetColor("_Color", c);
    return c;
}

float TextEffect::RandTime() const { return engine::Random::Range(0.5f, 0.8f); }

void TextEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TextEffect", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<TextEffect>();
        effect->SetTemplateCurves();
        // The mesh sits on the root itself, with no child objects, because there is no shadow to
        // place beside it.
        effect->Label = root.AddComponent<engine::TextMesh>();
        SetupLabel(*effect->Label);
        effect->Label->SetSortingLayerName("ObjectOver");
    });
}
