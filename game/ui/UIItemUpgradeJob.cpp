/*
 * Fills a job card from the job row of a weapon type and reports the player's choice through a
 * toggle. Show stores the row and the callback, and the toggle's handler from Create passes on
 * whatever row is stored at that moment. The lock changes only what is drawn: a toggle turned on
 * runs the callback for a locked card too, so the callback's owner decides what that means.
 */
#include "ui/UIItemUpgradeJob.h"

#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "data/SKILL_INFO.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "engine/object/GameObject.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIItemUpgradeJob::Show(eWeaponType weaponType, bool lock, std::function<void(const UpgradeJobInfo*)> callback) {
    // Replaced even when the type has no job, so the callback can receive null while the card
    // still shows its earlier texts.
    Data = UPGRADE_JOB_INFO::Get(weaponType);
    // The skill is reached through the job row, so no job also means no skill, and the skill icon
    // then stays as it was.
    SkillData = Data ? SKILL_INFO::Get(Data->JobSkill()) : nullptr;
    SetLock(lock);
    if (Data) {
        UIBuilder::ShowSprite(JobImg.get(), Data->JobImage(), false);
        UIBuilder::SetText(Title.get(), UPGRADE_JOB_INFO::GetName(Data).value_or(""));
        UIBuilder::SetText(Desc.get(), STRING::GetFormat("txt_weapon_master", std::string(EnumName(weaponType))));
    }
    if (SkillData) UIBuilder::ShowSprite(Skill.get(), SkillData->Icon(), false);
    Callback = std::move(callback);
}

void UIItemUpgradeJob::SetLock(bool lock) {
    for (const engine::Ref<engine::Image>& image : Lock) {
        if (image) image->gameObject()->SetActive(lock);
    }
}

void UIItemUpgradeJob::OnSelectJob(engine::Toggle* toggle) {
    // The toggle's handler also runs when it is turned off; testing isOn means that moving from
    // one card to another reports just the new one.
    if (toggle && toggle->isOn() && Callback) Callback(Data);
}

UIItemUpgradeJob* UIItemUpgradeJob::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                           engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {280.0f, 380.0f}, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.17f, 0.2f, 0.31f, 1.0f), true);
    auto* card = rect->gameObject()->AddComponent<UIItemUpgradeJob>();
    engine::GameObject& box = *rect->gameObject();
    const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);
    engine::RectTransform* job = UIBuilder::Rect(box, "JobImg", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -20.0f});
    card->JobImg = UIBuilder::AddImage(job, "", engine::Color::white(), false);
    card->JobImg->SetPreserveAspect(true);
    // The parts are stacked by hand from the top: the picture ends at 20 + 150 = 170, the title
    // runs from 178 to 222 and the description starts at 224. Resizing one means moving those
    // below it.
    engine::RectTransform* title = UIBuilder::Rect(box, "Title", {0.5f, 1.0f}, {250.0f, 44.0f}, {0.0f, -178.0f});
    card->Title = UIBuilder::AddLabel(title, 30, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), engine::TextAnchor::MiddleCenter);
    card->Title->SetBestFit(true, 18, 30);
    engine::RectTransform* desc = UIBuilder::Rect(box, "Desc", {0.5f, 1.0f}, {250.0f, 60.0f}, {0.0f, -224.0f});
    card->Desc = UIBuilder::AddLabel(desc, 22, light, engine::TextAnchor::MiddleCenter);
    card->Desc->SetBestFit(true, 14, 22);
    engine::RectTransform* skill = UIBuilder::Rect(box, "Skill", {0.5f, 0.0f}, {64.0f, 64.0f}, {0.0f, 22.0f});
    card->Skill = UIBuilder::AddImage(skill, "", engine::Color::white(), false);
    card->Skill->SetPreserveAspect(true);
    // a locked card is veiled, with a padlock plate over its middle
    engine::RectTransform* veil = UIBuilder::Fill(box, "LockVeil");
    // Added after the picture and texts, so it draws over them and dims them.
    card->Lock.emplace_back(UIBuilder::AddImage(veil, UIArt::Panel, engine::Color(0.02f, 0.03f, 0.06f, 0.7f), true));
    // Its centre lies 59 + 36 = 95 below the card's top, the same as the job picture's 20 + 75.
    engine::RectTransform* padlock = UIBuilder::Rect(box, "LockPadlock", {0.5f, 1.0f}, {72.0f, 72.0f}, {0.0f, -59.0f});
    engine::Image* lock = UIBuilder::AddImage(padlock, "", engine::Color::white(), false);
    lock->SetPreserveAspect(true);
    UIBuilder::ShowSprite(lock, "ui_lock", false);
    card->Lock.emplace_back(lock);
    auto* toggle = box.AddComponent<engine::Toggle>();
    // The frame reaches 5 units past each side, 290 x 390 in all.
    engine::RectTransform* check = UIBuilder::Fill(box, "Check", -5.0f, -5.0f, -5.0f, -5.0f);
    engine::Image* frame = UIBuilder::AddImage(check, UIArt::Panel, engine::Color(1.0f, 0.79f, 0.2f, 0.5f), true);
    frame->SetRaycastTarget(false);
    // The toggle shows and hides this frame with its own state, so no other code here does.
    toggle->SetCheckGraphic(frame);
    toggle->SetOnValueChanged([card, toggle](bool) { card->OnSelectJob(toggle); });
    // Both lock images were created visible; a new card starts unlocked until Show decides.
    card->SetLock(false);
    return card;
}
