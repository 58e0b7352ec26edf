/*
 * Shows one stat bonus on a line taken from the pool and gives the line back afterwards.
 * RegisterTemplate supplies the builder for the line; Set writes icon and text together, and
 * Remove ends the use.
 */
#include "ui/UIItemUnlockCollection.h"

#include "data/ABILITY_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"

void UIItemUnlockCollection::Set(eOptionType type, float value) {
    const AbilityInfo* row = ABILITY_INFO::Get(type);
    // Tested before the first write, so one stat's icon never stands beside another's text.
    if (!row) return;
    UIBuilder::ShowSprite(Icon.get(), row->Icon(), false);
    // GetOptionValue formats the number by stat type; a name "Attack" with a formatted value of
    // "5" reads "Attack + 5".
    UIBuilder::SetText(Value.get(), engine::Format("{0} + {1}", ABILITY_INFO::GetName(type).value_or(""),
                                                   GameUtil::GetOptionValue(type, value)));
}

// The pool may hand the line out again, so callers should drop their pointer after this.
void UIItemUnlockCollection::Remove() { ObjectPool::Despawn(transform()); }

void UIItemUnlockCollection::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UIItemUnlockCollection", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({420.0f, 56.0f});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.17f, 0.2f, 0.31f, 0.9f), true);
        auto* line = root.AddComponent<UIItemUnlockCollection>();
        engine::RectTransform* icon = UIBuilder::Rect(root, "Icon", {0.0f, 0.5f}, {44.0f, 44.0f}, {8.0f, 0.0f});
        line->Icon = UIBuilder::AddImage(icon, "", engine::Color::white(), false);
        line->Icon->SetPreserveAspect(true);
        // The left margin of 62 clears the icon, which ends at 8 + 44 = 52.
        engine::RectTransform* value = UIBuilder::Fill(root, "Value", 62.0f, 4.0f, 10.0f, 4.0f);
        line->Value = UIBuilder::AddLabel(value, 24, engine::Color(0.96f, 0.95f, 0.91f, 1.0f), engine::TextAnchor::MiddleLeft);
        line->Value->SetBestFit(true, 14, 24);
    });
}
