/*
 * Shows one ability as an icon, a name and a value, with an optional comparison. Build (a wide
 * row) and BuildTile (an upright tile) create different layouts but fill the same members, so the
 * Set and SetCompare methods work on both. One of the two must have run before the setters have
 * anything to write to. The comparison and the "NEW" mark are alternatives, and both stay hidden
 * until SetCompare picks one.
 */
#include "ui/UIItemAbility.h"

#include <cmath>

#include "data/ABILITY_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

void UIItemAbility::Set(eOptionType type, float value) {
    Data = ABILITY_INFO::Get(type);
    // A type without a record leaves the earlier icon, name and value as they were; only Data
    // becomes null.
    if (!Data) return;
    if (Icon) UIBuilder::ShowSprite(Icon.get(), Data->Icon(), false);
    // A type without a name shows an empty one, so a reused row does not keep the last name.
    if (Name) UIBuilder::SetText(Name.get(), ABILITY_INFO::GetName(type).value_or(""));
    SetValue(type, value);
}

// Writes ready-made texts for entries that are not in the ability table. Data is not touched and
// keeps its earlier record.
void UIItemAbility::Set(const std::string& icon, const std::string& name, const std::string& value) {
    UIBuilder::ShowSprite(Icon.get(), icon, false);
    UIBuilder::SetText(Name.get(), name);
    UIBuilder::SetText(Value.get(), value);
}

void UIItemAbility::SetValue(eOptionType type, float value) { UIBuilder::SetText(Value.get(), GameUtil::GetOptionValue(type, value)); }

void UIItemAbility::SetCompare(eOptionType type, float value, bool isNew) {
    // The arrow carries the sign, so the text is made from the absolute value: a change of -5
    // shows a down arrow before the text for 5. The signed value still goes along to choose arrow
    // and colour.
    SetCompare(GameUtil::GetOptionValue(type, std::fabs(value)), value, isNew);
}

void UIItemAbility::SetCompare(const std::string& str, float value, bool isNew) {
    // Exactly one of the two is switched on, so a row that is reused never shows both.
    if (CompareValue) CompareValue->gameObject()->SetActive(!isNew);
    if (CompareNew) CompareNew->gameObject()->SetActive(isNew);
    // A new stat has nothing to compare with, so the hidden label keeps its old text and colour.
    if (isNew || !CompareValue) return;
    // The sign alone decides here and str is shown as given, so callers with their own text must
    // pass it without a sign.
    if (value > 0.0f) {
        CompareValue->SetText(engine::Format("▲{0}", str));
        CompareValue->SetColor(GameColor::ComparePositive);
    } else if (value < 0.0f) {
        CompareValue->SetText(engine::Format("▼{0}", str));
        CompareValue->SetColor(GameColor::CompareNegative);
    } else {
        // No difference shows just "=", and str is not used.
        CompareValue->SetText("=");
        CompareValue->SetColor(GameColor::CompareSame);
    }
}

engine::RectTransform* UIItemAbility::MakeRect(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                               engine::Vector2 offset) {
    // Gives a row the same kWidth x kHeight as the template, so rows placed by hand match the
    // spawned ones.
    return UIBuilder::Rect(parent, name, anchor, {kWidth, kHeight}, offset);
}

void UIItemAbility::Build(engine::RectTransform& rect) {
    // The parts become children of the rect's own object, and the members set here are what the
    // setters write to later. It is meant to run once per object, as each call adds a new set of
    // children.
    engine::GameObject& row = *rect.gameObject();
    const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);
    // The back plate is white at 6% opacity and takes no touches, so a button or list behind the
    // row still gets them.
    UIBuilder::AddImage(&rect, UIArt::Panel, engine::Color(1.0f, 1.0f, 1.0f, 0.06f), true)->SetRaycastTarget(false);
    engine::RectTransform* icon = UIBuilder::Rect(row, "Icon", {0.0f, 0.5f}, {48.0f, 48.0f}, {8.0f, 0.0f});
    Icon = UIBuilder::AddImage(icon, "", engine::Color::white(), false);
    Icon->SetPreserveAspect(true);
    engine::RectTransform* name = UIBuilder::Rect(row, "Name", {0.0f, 0.5f}, {190.0f, 48.0f}, {64.0f, 0.0f});
    Name = UIBuilder::AddLabel(name, 24, light, engine::TextAnchor::MiddleLeft);
    // Names differ in length, so the text may shrink from 24 down to 14 to stay inside its 190
    // wide box.
    Name->SetBestFit(true, 14, 24);
    engine::RectTransform* value = UIBuilder::Rect(row, "Value", {1.0f, 0.5f}, {80.0f, 48.0f}, {-96.0f, 0.0f});
    Value = UIBuilder::AddLabel(value, 26, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), engine::TextAnchor::MiddleRight);
    Value->SetBestFit(true, 14, 26);
    engine::RectTransform* compare = UIBuilder::Rect(row, "CompareValue", {1.0f, 0.5f}, {86.0f, 48.0f}, {-6.0f, 0.0f});
    CompareValue = UIBuilder::AddLabel(compare, 22, GameColor::CompareSame, engine::TextAnchor::MiddleRight);
    CompareValue->SetBestFit(true, 12, 22);
    // Hidden from the start, so a row that is only given a value shows no comparison.
    compare->gameObject()->SetActive(false);
    // the new-stat mark: a small green "NEW" plate where the comparison would be
    engine::RectTransform* mark = UIBuilder::Rect(row, "CompareNew", {1.0f, 0.5f}, {70.0f, 32.0f}, {-10.0f, 0.0f});
    UIBuilder::AddImage(mark, UIArt::Panel, GameColor::ComparePositive, true)->SetRaycastTarget(false);
    UIBuilder::AddLabel(UIBuilder::Fill(*mark->gameObject(), "Label"), 20, engine::Color::white(), engine::TextAnchor::MiddleCenter)
        ->SetText("NEW");
    // The plate's rect is kept rather than its label, so switching its object hides plate and text
    // together.
    CompareNew = mark;
    mark->gameObject()->SetActive(false);
}

UIItemAbility* UIItemAbility::CreateTile(engine::GameObject& parent, const char* name) {
    // A tile is made directly under the parent, without a template. The new child object owns the
    // component, and the caller only borrows the pointer returned.
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, {0.5f, 0.5f}, {kTileWidth, kTileHeight});
    auto* row = rect->gameObject()->AddComponent<UIItemAbility>();
    row->BuildTile(*rect);
    return row;
}

// The upright layout: the icon is anchored at the top centre, and the name, value and comparison
// each get a strip of the full width, less small margins. Font sizes are smaller than in Build
// because the strips are narrow.
void UIItemAbility::BuildTile(engine::RectTransform& rect) {
    engine::GameObject& tile = *rect.gameObject();
    // The back plate is a child of its own, set in by 3 at two sides, so neighbouring tiles keep a
    // gap between their plates.
    UIBuilder::AddImage(UIBuilder::Fill(tile, "Back", 3.0f, 0.0f, 3.0f, 0.0f), UIArt::Panel, engine::Color(1.0f, 1.0f, 1.0f, 0.06f), true)
        ->SetRaycastTarget(false);
    engine::RectTransform* icon = UIBuilder::Rect(tile, "Icon", {0.5f, 1.0f}, {40.0f, 40.0f}, {0.0f, -6.0f});
    Icon = UIBuilder::AddImage(icon, "", engine::Color::white(), false);
    Icon->SetPreserveAspect(true);
    engine::RectTransform* name = UIBuilder::Fill(tile, "Name", 4.0f, 48.0f, 4.0f, 48.0f);
    Name = UIBuilder::AddLabel(name, 15, engine::Color(0.75f, 0.78f, 0.85f, 1.0f), engine::TextAnchor::MiddleCenter);
    Name->SetBestFit(true, 10, 15);
    engine::RectTransform* value = UIBuilder::Fill(tile, "Value", 2.0f, 24.0f, 2.0f, 76.0f);
    Value = UIBuilder::AddLabel(value, 20, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), engine::TextAnchor::MiddleCenter);
    Value->SetBestFit(true, 11, 20);
    engine::RectTransform* compare = UIBuilder::Fill(tile, "CompareValue", 2.0f, 2.0f, 2.0f, 100.0f);
    CompareValue = UIBuilder::AddLabel(compare, 17, GameColor::CompareSame, engine::TextAnchor::MiddleCenter);
    CompareValue->SetBestFit(true, 10, 17);
    // As in the row, comparison and mark both start hidden, so SetCompare works the same on either
    // layout.
    compare->gameObject()->SetActive(false);
    engine::RectTransform* mark = UIBuilder::Rect(tile, "CompareNew", {0.5f, 0.0f}, {56.0f, 22.0f}, {0.0f, 2.0f});
    UIBuilder::AddImage(mark, UIArt::Panel, GameColor::ComparePositive, true)->SetRaycastTarget(false);
    UIBuilder::AddLabel(UIBuilder::Fill(*mark->gameObject(), "Label"), 15, engine::Color::white(), engine::TextAnchor::MiddleCenter)
        ->SetText("NEW");
    CompareNew = mark;
    mark->gameObject()->SetActive(false);
}

void UIItemAbility::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UIItemAbility", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // The size is set here because Build only fills the rect it is given; CreateTile likewise
        // sizes its rect before BuildTile.
        rect->SetSizeDelta({kWidth, kHeight});
        root.AddComponent<UIItemAbility>()->Build(*rect);
    });
}

void UIItemAbility::ShowRow(const std::vector<engine::Ref<UIItemAbility>>& rows, int index, eOptionType type, float value) {
    // An index outside the list or the type None is ignored, so callers can run through more
    // abilities than there are rows. The row at that index is then neither shown nor hidden.
    if (index < 0 || index >= static_cast<int>(rows.size()) || type == eOptionType::None) return;
    UIItemAbility* row = rows[static_cast<std::size_t>(index)].get();
    if (!row) return;
    // Rows are only switched on here, so a caller that shows fewer than before has to hide the
    // rest itself.
    row->gameObject()->SetActive(true);
    row->Set(type, value);
}
