/*
 * Shows one stat of a run and spends stat points on raising it. SetData stores the stat, level and
 * callback, then has the Update methods redraw the row from the ability and stat-upgrade tables.
 * UpdatePoint leaves the next level's cost in CurCost and OnUpgrade charges that stored cost, so
 * SetData has to come before a press. A paid press writes the level and points into PlayData,
 * redraws what depends on the level and then tells the owner through Callback. Create builds the
 * row and wires its button.
 */
#include "ui/UIItemCharStat.h"

#include <string>

#include "core/STRING.h"
#include "data/ABILITY_INFO.h"
#include "data/CHAR_STAT_UP_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowNotice.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"

const CharStatUpInfo* UIItemCharStat::CurData() const { return CHAR_STAT_UP_INFO::Get(CharStatType, CurLevel); }

void UIItemCharStat::SetData(eOptionType stat, int level, std::function<void()> callback) {
    CharStatType = stat;
    CurLevel = level;
    Callback = std::move(callback);
    // Looked up before the redraw, because UpdateImage reads AbilityData.
    AbilityData = ABILITY_INFO::Get(stat);
    UpdateTitle();
    UpdateLevel();
    UpdateImage();
    UpdateValue();
    UpdatePoint();
}

void UIItemCharStat::UpdateTitle() { UIBuilder::SetText(Title.get(), ABILITY_INFO::GetName(CharStatType).value_or("")); }

void UIItemCharStat::UpdateLevel() {
    UIBuilder::SetText(Level.get(), engine::Format("{0}.{1}", STRING::Get("txt_lv"), CurLevel));
}

void UIItemCharStat::UpdateImage() {
    // A stat without an ability row leaves the picture untouched.
    if (AbilityData) UIBuilder::ShowSprite(Image.get(), AbilityData->Icon(), false);
}

void UIItemCharStat::UpdateValue() {
    const CharStatUpInfo* row = CurData();
    // A level without an upgrade row is shown as the stat's format of 0, still with the plus sign.
    UIBuilder::SetText(Value.get(), "+" + GameUtil::GetOptionValue(CharStatType, row ? row->LvPoint : 0.0f));
}

void UIItemCharStat::UpdatePoint() {
    if (RectUpgrade) RectUpgrade->gameObject()->SetActive(CurLevel < kMaxLevel);
    if (RectMax) RectMax->gameObject()->SetActive(CurLevel >= kMaxLevel);
    // At the top level CurCost keeps its last value; OnUpgrade returns on IsMax before it would
    // read it.
    if (CurLevel >= kMaxLevel) return;
    const CharStatUpInfo* next = CHAR_STAT_UP_INFO::Get(CharStatType, CurLevel + 1);
    CurCost = next ? next->Cost() : 1;
    if (Point) Point->SetText(std::to_string(CurCost));
}

void UIItemCharStat::OnUpgrade() {
    if (IsMax() || !PlayData::IsValid()) return;
    PlayData::MainCharInfo& run = PlayData::Inst()->MainCharData;
    // CurCost is the price of CurLevel + 1 as UpdatePoint last worked it out. Exactly enough
    // points will do: against a cost of 3, 3 points pass, while 2 are refused and the level stays.
    if (run.Point() < CurCost) {
        NOTICE::Show(STRING::Get("txt_not_enough_char_stat_point"));
        SOUND_INFO::Play("BT_FAIL_SOUND");
        return;
    }
    ++CurLevel;
    run.SetCharStatLevel(CharStatType, CurLevel);
    // Charged before UpdatePoint below replaces CurCost with the following level's cost: 5 points
    // at a cost of 2 leave 3.
    run.SetPoint(run.Point() - CurCost);
    UpdateLevel();
    UpdateValue();
    UpdatePoint();
    if (Callback) Callback();
    // The points are read again after Callback, so the prompt closes on what is left once the
    // owner has reacted.
    if (run.Point() <= 0 && OpenCharStatUp) OpenCharStatUp(false);
    SOUND_INFO::Play("BT_STATUP_SOUND");
}

UIItemCharStat* UIItemCharStat::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {560.0f, 84.0f}, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.17f, 0.2f, 0.31f, 1.0f), true);
    auto* row = rect->gameObject()->AddComponent<UIItemCharStat>();
    engine::GameObject& box = *rect->gameObject();
    const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);

    engine::RectTransform* icon = UIBuilder::Rect(box, "Image", {0.0f, 0.5f}, {56.0f, 56.0f}, {14.0f, 0.0f});
    row->Image = UIBuilder::AddImage(icon, "", engine::Color::white(), false);
    row->Image->SetPreserveAspect(true);
    engine::RectTransform* title = UIBuilder::Rect(box, "Title", {0.0f, 1.0f}, {250.0f, 40.0f}, {82.0f, -6.0f});
    row->Title = UIBuilder::AddLabel(title, 26, light, engine::TextAnchor::MiddleLeft);
    row->Title->SetBestFit(true, 16, 26);
    engine::RectTransform* level = UIBuilder::Rect(box, "Level", {0.0f, 0.0f}, {110.0f, 32.0f}, {82.0f, 8.0f});
    row->Level = UIBuilder::AddLabel(level, 22, engine::Color(0.25f, 0.84f, 1.0f, 1.0f), engine::TextAnchor::MiddleLeft);
    engine::RectTransform* value = UIBuilder::Rect(box, "Value", {0.0f, 0.0f}, {140.0f, 32.0f}, {192.0f, 8.0f});
    row->Value = UIBuilder::AddLabel(value, 22, engine::Color(0.37f, 0.83f, 0.35f, 1.0f), engine::TextAnchor::MiddleLeft);

    // the upgrade button with the cost, or the max mark in its place
    engine::Button* upgrade =
        UIBuilder::AddButton(box, "RectUpgrade", {1.0f, 0.5f}, {150.0f, 60.0f}, {-14.0f, 0.0f}, engine::Color(0.25f, 0.55f, 1.0f, 1.0f));
    row->RectUpgrade = upgrade->GetComponent<engine::RectTransform>();
    row->Point = UIBuilder::ButtonLabel(upgrade);
    // The handler keeps a bare pointer to the row; the button is a child of the row's own object.
    upgrade->SetOnClick([row] { row->OnUpgrade(); });
    engine::RectTransform* max = UIBuilder::Rect(box, "RectMax", {1.0f, 0.5f}, {150.0f, 60.0f}, {-14.0f, 0.0f});
    UIBuilder::AddImage(max, UIArt::Panel, engine::Color(0.85f, 0.56f, 0.11f, 1.0f), true);
    engine::RectTransform* maxText = UIBuilder::Fill(*max->gameObject(), "Label");
    UIBuilder::AddLabel(maxText, 28, light, engine::TextAnchor::MiddleCenter)->SetText("MAX");
    row->RectMax = max;
    // The mark has the same anchor, size and offset as the button, so UpdatePoint shows one of the
    // two and hides the other.
    max->gameObject()->SetActive(false);
    return row;
}
