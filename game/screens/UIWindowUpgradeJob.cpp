/*
 * Fills the job-choice popup at each showing and hands the player's pick to PlayData. Show asks
 * PlayData for the weapon types, gives one to each card and chooses the middle one; a card's pick
 * comes back through SetSelectedClass, which stores the job's id and refreshes the option rows and
 * the skill. UpgradeJobID is what links a pick to OnUpgrade, which applies it and closes the
 * window. The template builder creates the cards and rows that Show later looks up.
 */
#include "screens/UIWindowUpgradeJob.h"

#include "core/STRING.h"
#include "data/SKILL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "data/records/SkillInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemAbility.h"
#include "ui/UIItemUpgradeJob.h"
#include "world/PlayData.h"

void UIWindowUpgradeJob::Show() {
    // The cards and option rows are looked up once and kept for later showings. Code below relies
    // on their order: index 1 is the middle card, and rows 0 to 3 take options 1 to 4.
    if (Items.empty()) {
        std::vector<UIItemUpgradeJob*> cards;
        gameObject()->GetComponentsInChildren(cards, true);
        Items.assign(cards.begin(), cards.end());
        std::vector<UIItemAbility*> rows;
        gameObject()->GetComponentsInChildren(rows, true);
        Abilitys.assign(rows.begin(), rows.end());
    }
    const std::vector<eWeaponType> types = PlayData::Inst()->RandJobs();
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < static_cast<int>(Items.size()) && i < static_cast<int>(types.size()); ++i) {
        if (UIItemUpgradeJob* card = Items[i].get()) {
            card->Show(types[i], i != 1, [this](const UpgradeJobInfo* data) { SetSelectedClass(data); });
        }
    }
    // Cleared before the middle card is chosen: SetSelectedClass returns early on null data, and
    // an id left from an earlier showing could otherwise still be applied.
    UpgradeJobID.clear();
    if (Items.size() > 1 && Items[1]) {
        if (auto* toggle = Items[1]->GetComponent<engine::Toggle>()) toggle->SetIsOn(true);
        // Chooses the job directly, so the id is set whether or not switching the toggle on
        // reports a change.
        SetSelectedClass(Items[1]->Data);
    }
    UIWindow::Show();
}

void UIWindowUpgradeJob::SetSelectedClass(const UpgradeJobInfo* data) {
    if (!data) return;
    UpgradeJobID = data->UpgradeJobID();
    SetAbility(0, data->Option1Type, data->Option1Value);
    SetAbility(1, data->Option2Type, data->Option2Value);
    SetAbility(2, data->Option3Type, data->Option3Value);
    SetAbility(3, data->Option4Type, data->Option4Value);
    if (const SkillInfo* skill = SKILL_INFO::Get(data->JobSkill())) {
        UIBuilder::ShowSprite(SkillIcon.get(), skill->Icon(), false);
        UIBuilder::SetText(SkillDesc.get(),
                           engine::Format("{0}\n{1}", STRING::Get(skill->SkillName()), STRING::Get(skill->Description())));
    }
    SOUND_INFO::Play("BT_COMMON_SOUND");
}

void UIWindowUpgradeJob::SetAbility(int index, eOptionType type, float value) {
    // The range check lets SetSelectedClass pass its four fixed indexes even when fewer rows were
    // found.
    if (index < 0 || index >= static_cast<int>(Abilitys.size()) || !Abilitys[index]) return;
    UIItemAbility* row = Abilitys[index].get();
    row->gameObject()->SetActive(type != eOptionType::None);
    if (type != eOptionType::None) row->Set(type, value);
}

void UIWindowUpgradeJob::OnUpgrade() {
    // Without a chosen job the button does nothing and the window stays open.
    if (UpgradeJobID.empty()) return;
    SOUND_INFO::Play("BT_STATUP_SOUND");
    PlayData::Inst()->UpgradeJob(UpgradeJobID);
    Close();
}

void UIWindowUpgradeJob::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowUpgradeJob", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowUpgradeJob>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1200.0f, 700.0f}, "txt_job_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowUpgradeJob* self = window;
        RunArt::CloseButton(panel, *window);

        // the three cards, one of them on
        auto* group = panel.AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < kCards; ++i) {
            const std::string name = "Job" + std::to_string(i + 1);
            // Cards stand 310 apart, at x 150, 460 and 770.
            UIItemUpgradeJob* card = UIItemUpgradeJob::Create(panel, name.c_str(), {0.0f, 1.0f}, {150.0f + i * 310.0f, -92.0f});
            if (auto* toggle = card->GetComponent<engine::Toggle>()) toggle->SetGroup(group);
        }

        // the chosen job's options and skill under them
        for (int i = 0; i < kOptions; ++i) {
            const std::string name = "Ability" + std::to_string(i + 1);
            // Fills two columns from top to bottom: i / 2 picks the column and i % 2 the line, so
            // rows 0 to 3 land at (60, -486), (60, -546), (432, -486) and (432, -546).
            auto* row = UIItemAbility::Create(panel, name.c_str(), {0.0f, 1.0f}, {60.0f + (i / 2) * 372.0f, -486.0f - (i % 2) * 60.0f});
            row->transform()->SetLocalScale(engine::Vector3::one() * 0.85f);
        }
        engine::RectTransform* skill = UIBuilder::Rect(panel, "SkillIcon", {0.0f, 1.0f}, {64.0f, 64.0f}, {816.0f, -490.0f});
        window->SkillIcon = UIBuilder::AddImage(skill, "", engine::Color::white(), false);
        window->SkillIcon->SetPreserveAspect(true);
        window->SkillIcon->SetRaycastTarget(false);
        window->SkillDesc = RunArt::Text(panel, "SkillDesc", {0.0f, 1.0f}, {290.0f, 108.0f}, {892.0f, -486.0f}, 22, RunArt::kText,
                                         engine::TextAnchor::UpperLeft);
        window->SkillDesc->SetBestFit(true, 14, 22);

        RunArt::Button(panel, *texts, "UpgradeBtn", {0.5f, 0.0f}, {340.0f, 72.0f}, {0.0f, 18.0f}, FrontArt::kGreen,
                       "txt_job_upgrade", [self] { self->OnUpgrade(); });
        root.SetActive(false);
    });
}
