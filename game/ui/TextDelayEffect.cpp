/*
 * Plays a world text in two stages of one coroutine, first moving the object up and then lowering
 * the alpha. Create spawns it, and SetInfo writes the text and starts the play. The text's own
 * colour sits on the mesh, while the fade goes through a property block that is kept and reused
 * for the object's whole life. The mesh is looked up on first use and then remembered.
 */
#include "ui/TextDelayEffect.h"

#include "core/UtilColor.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "ui/EffectFades.h"
#include "world/FloatingTextEffect.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr float kRise = 0.2f;
constexpr float kRiseTime = 0.5f;

}  // namespace

TextDelayEffect* TextDelayEffect::Create(engine::Transform* parent, const engine::Vector3& position,
                                         const std::string& text, int fontSize, const engine::Color& color,
                                         int sortingOrder) {
    auto* effect = ObjectPool::Spawn<TextDelayEffect>(position, parent, true);
    if (!effect) return nullptr;
    effect->SetInfo(text, fontSize, color);
    effect->SetSortingLayer(SortingLayerUtil::OBJECT_ID());
    effect->SetSortingOrder(sortingOrder);
    return effect;
}

void TextDelayEffect::OnAwake() {
    BaseEffect::OnAwake();
    Block.Clear();
    // The group is looked for on this same object, not below it; without one, the two sorting
    // setters do nothing.
    SG = gameObject()->GetComponent<engine::SortingGroup>();
}

engine::TextMesh* TextDelayEffect::Label() {
    // Searched again as long as nothing was found, so a label added after the component is still
    // picked up.
    if (!label_) label_ = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    return label_.get();
}

void TextDelayEffect::SetInfo(const std::string& text, int fontSize, const engine::Color& color) {
    Init();
    if (engine::TextMesh* label = Label()) {
        FloatingTextEffect::ShowText(*label, text, fontSize, kPixelsPerPoint);
        label->SetColor(color);
    }
    // An earlier play leaves the block at the end of its fade; without this reset a reused text
    // would start out faded.
    SetPropertyColor(engine::Color::white());
    Play();
}

void TextDelayEffect::SetPropertyColor(const engine::Color& c) {
    Block.SetColor("_Color", c);
    // A change to Block has no effect on the text until it is handed to the label again.
    Util::SetProperty(Label(), &Block);
}

void TextDelayEffect::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void TextDelayEffect::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

engine::Routine TextDelayEffect::_UpdateEffect() {
    // The start is read once, when the coroutine begins, and each frame is placed from it. A move
    // made from outside during the rise is overwritten.
    const engine::Vector3 start = Trans->position();
    const engine::Vector3 top = start + engine::Vector3(0.0f, kRise, 0.0f);
    for (float elapsed = 0.0f; elapsed < kRiseTime; elapsed += engine::Time::deltaTime()) {
        const float e = engine::Mathf::Clamp01(EffectFades::Curve(elapsed / kRiseTime));
        // At a curve value of 0.5 the text is 0.1 units above its start.
        Trans->SetPosition(start + (top - start) * e);
        co_await engine::NextFrame{};
    }
    // Sets the exact top, which the loop stops short of.
    Trans->SetPosition(top);
    // Read after the rise, so the fade starts from the colour the label has by then.
    const engine::Color base = Label() ? Label()->color() : engine::Color::white();
    // The rise time serves as the fade time too, which makes the whole play about one second.
    co_await EffectFades::FadeOut(kRiseTime, [this, base](float alpha) {
        SetPropertyColor({base.r, base.g, base.b, alpha});
    });
}

void TextDelayEffect::BuildWorldText(engine::GameObject& root) {
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(root.transform(), false);
    FloatingTextEffect::SetupLabel(*label->AddComponent<engine::TextMesh>());
}

void TextDelayEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TextDelayEffect", [](engine::GameObject& root) {
        // Added before the effect, so that the group is there when OnAwake looks for it. The label
        // can come last because Label() searches for it when it is needed.
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<TextDelayEffect>();
        BuildWorldText(root);
    });
}
