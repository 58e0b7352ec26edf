/*
 * Shows a battle text as two text meshes, a label and its dark shadow, under one sorting group.
 * Create takes an instance from the pool, starts it through Set and then places the group in the
 * drawing order. Text and colour changes go to both meshes, while sorting touches only the group.
 * RegisterTemplate builds the object that the pool copies.
 */
#include "world/TM_TextEffect.h"

#include "core/ExtensionCells.h"
#include "core/UtilColor.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

// the drop shadow: ink at this share of the text's alpha, a little down and right
constexpr float kShadowAlpha = 0.75f;
const engine::Vector3 kShadowOffset(0.045f, -0.045f, 0.0f);

}  // namespace

TM_TextEffect* TM_TextEffect::Create(const engine::Vector3& pos, const engine::Vector3& ownerPos,
                                     const std::string& text, int textSize, const engine::Color& textColor,
                                     eStyle style) {
    auto* effect = ObjectPool::Spawn<TM_TextEffect>(pos, nullptr, true);
    // Without a pooled instance the caller gets null and must check for it.
    if (!effect) return nullptr;
    effect->Set(ownerPos, text, textSize, textColor, style);
    // The order comes from the owner's position, not from the text's own, so a text that starts
    // higher up still sorts with its owner; the + 1 puts it just in front.
    effect->SetSorting(SortingLayerUtil::ObjectOver_ID(), GameUtil::CalSortingOrder(ownerPos) + 1);
    return effect;
}

void TM_TextEffect::OnAwake() {
    BaseObject::OnAwake();
    // Fetched once here; the sorting setters do nothing if no group was found.
    SG = GetComponent<engine::SortingGroup>();
}

void TM_TextEffect::SetText(const std::string& text, int textSize) {
    if (Label) ShowText(*Label, text, textSize, kPixelsPerPoint);
    if (Shadow) ShowText(*Shadow, text, textSize, kPixelsPerPoint);
}

void TM_TextEffect::SetColor(const engine::Color& c) {
    if (Label) Label->SetColor(c);
    // The shadow keeps its ink colour and takes only the alpha: a text at alpha 0.5 gives a shadow
    // at 0.375, so both fade out together.
    if (Shadow) Util::SetAlpha(Shadow.get(), c.a * kShadowAlpha);
}

engine::Color TM_TextEffect::GetColor() const { return Label ? Label->color() : engine::Color::white(); }

float TM_TextEffect::RandTime() const { return engine::Random::Range(0.4f, 0.6f); }

void TM_TextEffect::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void TM_TextEffect::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

void TM_TextEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TM_TextEffect", [](engine::GameObject& root) {
        // Added before the effect, so the group exists whenever the effect's OnAwake looks for it.
        root.AddComponent<engine::SortingGroup>();
        auto* effect = root.AddComponent<TM_TextEffect>();
        effect->SetTemplateCurves();

        engine::GameObject* shadow = engine::GameObject::Create("Shadow");
        // The false keeps the local placement, so the offset set next is measured from the root.
        shadow->transform()->SetParent(root.transform(), false);
        shadow->transform()->SetLocalPosition(kShadowOffset);
        effect->Shadow = shadow->AddComponent<engine::TextMesh>();
        SetupLabel(*effect->Shadow);
        effect->Shadow->SetColor(Extension::ToColor("#1b1f2e"));
        effect->Shadow->SetSortingOrder(0);

        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(root.transform(), false);
        effect->Label = label->AddComponent<engine::TextMesh>();
        SetupLabel(*effect->Label);
        // Inside the group the label's order 1 draws over the shadow's 0; the group's own order
        // places the pair among other objects.
        effect->Label->SetSortingOrder(1);
    });
}
