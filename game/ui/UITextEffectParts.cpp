/*
 * Builds and drives the pair of labels that make up an outlined screen text. Build lays the two
 * children out on a template, Find looks them up by the same names on an instance, and Set and
 * SetAlpha then write through the stored references. A label that was not found is skipped without
 * notice, so Find has to run before Set for the text to appear.
 */
#include "ui/UITextEffectParts.h"

#include "core/UtilColor.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"

namespace {

const engine::Vector2 kOutlineOffset(2.0f, -2.0f);

}  // namespace

void UITextEffectParts::Find(engine::GameObject& effect) {
    if (!label) {
        if (engine::Transform* found = effect.transform()->Find("Label")) label = found->GetComponent<engine::Label>();
    }
    if (!outline) {
        if (engine::Transform* found = effect.transform()->Find("Outline")) outline = found->GetComponent<engine::Label>();
    }
}

void UITextEffectParts::Set(const std::string& text, int fontSize, const engine::Color& color, bool showOutline,
                            const engine::Color& outlineColor) {
    if (engine::Label* shown = label.get()) {
        UIBuilder::SetText(shown, text);
        shown->SetFontSize(fontSize);
        shown->SetColor(color);
    }
    if (engine::Label* behind = outline.get()) {
        behind->SetEnabled(showOutline);
        UIBuilder::SetText(behind, text);
        behind->SetFontSize(fontSize);
        behind->SetColor(outlineColor);
    }
}

void UITextEffectParts::SetAlpha(float a) {
    Util::SetAlpha(label.get(), a);
    // A hidden outline can be skipped, because Set gives it its full colour again before it is
    // next shown.
    if (outline && outline->enabled()) Util::SetAlpha(outline.get(), a);
}

void UITextEffectParts::Build(engine::GameObject& root) {
    const engine::Vector2 size(600.0f, 120.0f);
    // The outline is made before the label so that it draws behind it, and stays disabled until
    // Set asks for it.
    engine::RectTransform* behind = UIBuilder::Rect(root, "Outline", {0.5f, 0.5f}, size, kOutlineOffset);
    UIBuilder::AddLabel(behind, 32, engine::Color::black(), engine::TextAnchor::MiddleCenter)->SetEnabled(false);
    engine::RectTransform* front = UIBuilder::Rect(root, "Label", {0.5f, 0.5f}, size, {0.0f, 0.0f});
    UIBuilder::AddLabel(front, 32, engine::Color::white(), engine::TextAnchor::MiddleCenter);
}
