/*
 * Shows the run's level, stat points, stat rows and job state, all read from PlayData each time
 * they are refreshed. Show fills every part before the window appears; later changes refresh only
 * what they touch, through the row callbacks, the JobUpgraded hook and the reset. The reset of the
 * stats goes through an ad request, and while that is pending both the job button and the reset
 * button are disabled and their handlers return early. The template builds the stat rows in the
 * order of kStats, which InitCreate and UpdateCharStat rely on to pair each row with its stat.
 */
#include "screens/UIWindowCharStatUp.h"

#include <algorithm>
#include <iterator>

#include "core/STRING.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNotice.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace {

// the stats of the rows, in their order
constexpr eOptionType kStats[] = {eOptionType::Health, eOptionType::Damage, eOptionType::CritChance, eOptionType::Control,
                                  eOptionType::Range};

// Accepts a null face, so the callers need not test for parts the template left unset.
void Face(engine::RectTransform* face, bool shown) {
    if (face) face->gameObject()->SetActive(shown);
}

}  // namespace

// ---- the job block ----

void UIWindowCharStatUp::CharClass::Reset() {
    // Each of the other three methods starts from here, which keeps at most one face visible.
    Face(Rect_Progress.get(), false);
    Face(Rect_Do.get(), false);
    Face(Rect_Done.get(), false);
}

void UIWindowCharStatUp::CharClass::Done(const std::string& jobID) {
    Reset();
    Face(Rect_Done.get(), true);
    UIBuilder::SetText(Job.get(), UPGRADE_JOB_INFO::GetName(UPGRADE_JOB_INFO::Get(jobID)).value_or(""));
}

void UIWindowCharStatUp::CharClass::Progress(int cur, int max) {
    Reset();
    Face(Rect_Progress.get(), true);
    // The fill is clamped but the text is not: 3 of 5 fills 0.6, while 7 of 5 fills the whole bar
    // and still reads "Lv. 7/5". A max of 0 skips the division.
    if (ProgressFill) ProgressFill->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f);
    UIBuilder::SetText(Level.get(), engine::Format("Lv. {0}/{1}", cur, max));
}

void UIWindowCharStatUp::CharClass::Do() {
    Reset();
    Face(Rect_Do.get(), true);
}

// ---- the window ----

void UIWindowCharStatUp::InitCreate() {
    // The rows are collected from the children rather than set one by one by the template. Their
    // position in this list decides which stat they get in UpdateCharStat.
    std::vector<UIItemCharStat*> rows;
    gameObject()->GetComponentsInChildren(rows, true);
    CharStatUpItems.assign(rows.begin(), rows.end());
    // The job is chosen in another window, so the block is refreshed by this hook and does not
    // wait for the next Show.
    PlayDataHooks::JobUpgraded.Add(this, [this](const std::string&) { UpdateCharJob(); });
}

void UIWindowCharStatUp::Show() {
    UpdateTitle();
    UpdateCharStat();
    UpdateCharJob();
    UpdateLpReset();
    // The window may be shown again while an ad request is still pending; the buttons then stay
    // disabled, otherwise they are enabled again.
    EnableBtns(!IsAdPending());
    UIWindow::Show();
}

void UIWindowCharStatUp::UpdateTitle() {
    const PlayData::MainCharInfo& run = PlayData::Inst()->MainCharData;
    UIBuilder::SetText(Level.get(), engine::Format("{0}.{1}", STRING::Get("txt_lv"), run.Level()));
    UIBuilder::SetText(LP.get(), std::to_string(run.Point()));
}

void UIWindowCharStatUp::UpdateCharStat() {
    const PlayData::MainCharInfo& run = PlayData::Inst()->MainCharData;
    // Stops at the shorter of the two lists, so neither a missing row nor an extra one is read out
    // of range.
    for (int i = 0; i < static_cast<int>(std::size(kStats)) && i < static_cast<int>(CharStatUpItems.size()); ++i) {
        if (UIItemCharStat* row = CharStatUpItems[i].get()) {
            // The row gets its current level and a callback that redraws the title, because the
            // points left are shown there and not in the row.
            row->SetData(kStats[i], run.GetCharStatLevel(kStats[i]), [this] { UpdateTitle(); });
        }
    }
}

void UIWindowCharStatUp::UpdateCharJob() {
    const PlayData* play = PlayData::Inst();
    const int level = play->MainCharData.Level();
    // A chosen job wins over any level. Without one the level decides: with a job level of 5,
    // level 4 shows the progress 4/5, and level 5 or more shows the button.
    if (!play->UpgradeJobID.empty()) {
        CharClassComp.Done(play->UpgradeJobID);
    } else if (level < play->UpgradeJobLV) {
        CharClassComp.Progress(level, play->UpgradeJobLV);
    } else {
        CharClassComp.Do();
    }
}

// The button and the grey plate lie on the same spot, so exactly one of them may be visible.
void UIWindowCharStatUp::UpdateLpReset() {
    Face(LpResetBtn.get(), LpResetAble);
    Face(LpResetDisable.get(), !LpResetAble);
}

void UIWindowCharStatUp::OnUpgradeJob() {
    if (IsAdPending()) return;
    UIWindowManager::Show("UIWindowUpgradeJob");
}

void UIWindowCharStatUp::OnLpReset() {
    if (IsAdPending() || !LpResetAble) return;
    // With nothing to give back the player gets a notice before any ad is asked for, and
    // LpResetAble stays true.
    if (!PlayData::Inst()->MainCharData.HasStatPoint()) {
        NOTICE::Show(STRING::Get("txt_fail_reset_char_stat_point"));
        return;
    }
    // Disabled before the request goes out, so neither button can be pressed while the answer is
    // awaited.
    EnableBtns(false);
    ad_.Ask(
        this,
        [this] {
            // Tested again because this runs later than the check at the top. Clearing the flag
            // before the reset is what limits it to one per window.
            if (!LpResetAble) return;
            LpResetAble = false;
            PlayData::Inst()->MainCharData.ResetCharStat();
            // The reset changes the points in the title, the level of each row and the state of
            // the button, so all three are redrawn.
            UpdateTitle();
            UpdateCharStat();
            UpdateLpReset();
        },
        [this] { EnableBtns(true); });
}

void UIWindowCharStatUp::EnableBtns(bool enabled) {
    // Covers just the two buttons that must wait for an ad; the close button stays usable. A face
    // that is missing or has no Button is skipped.
    for (engine::RectTransform* face : {LpResetBtn.get(), CharClassComp.Rect_Do.get()}) {
        if (auto* button = face ? face->GetComponent<engine::Button>() : nullptr) button->SetInteractable(enabled);
    }
}

// ---- the template ----

void UIWindowCharStatUp::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCharStatUp", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        // Popup sets texts, which Panel and the captions below dereference, so it has to run
        // first.
        auto* window = RunArt::Popup<UIWindowCharStatUp>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1040.0f, 680.0f}, "txt_statup_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowCharStatUp* self = window;
        RunArt::CloseButton(panel, *window);

        // the level and the points left
        window->Level = RunArt::Text(panel, "Level", {0.0f, 1.0f}, {200.0f, 56.0f}, {40.0f, -92.0f}, 40, FrontArt::kGold,
                                     engine::TextAnchor::MiddleLeft);
        engine::RectTransform* points = UIBuilder::Rect(panel, "Points", {0.0f, 1.0f}, {330.0f, 52.0f}, {270.0f, -94.0f});
        UIBuilder::AddImage(points, UIArt::Panel, RunArt::kRow, true)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(*points->gameObject(), "Caption", {0.0f, 0.5f}, {230.0f, 44.0f}, {16.0f, 0.0f}, 24, RunArt::kMuted,
                                engine::TextAnchor::MiddleLeft),
                   "txt_statup_points");
        window->LP = RunArt::Text(*points->gameObject(), "LP", {1.0f, 0.5f}, {80.0f, 44.0f}, {-16.0f, 0.0f}, 32, FrontArt::kGreen,
                                  engine::TextAnchor::MiddleRight);

        // the five stats
        for (int i = 0; i < static_cast<int>(std::size(kStats)); ++i) {
            // Rows are named Stat1 to Stat5 and stand 96 apart, from y -160 down to -544. They
            // must be created in the order of kStats.
            const std::string name = "Stat" + std::to_string(i + 1);
            UIItemCharStat::Create(panel, name.c_str(), {0.0f, 1.0f}, {40.0f, -160.0f - i * 96.0f});
        }

        // the job block
        engine::RectTransform* job = UIBuilder::Rect(panel, "CharClass", {1.0f, 1.0f}, {360.0f, 300.0f}, {-40.0f, -160.0f});
        UIBuilder::AddImage(job, UIArt::Panel, RunArt::kRow, true)->SetRaycastTarget(false);
        engine::GameObject& block = *job->gameObject();
        texts->Add(RunArt::Text(block, "Caption", {0.5f, 1.0f}, {320.0f, 44.0f}, {0.0f, -14.0f}, 28, engine::Color::white(),
                                engine::TextAnchor::MiddleCenter),
                   "txt_statup_job");
        CharClass& faces = window->CharClassComp;
        // Rect_Progress and Rect_Done use the same insets and so cover the same area of the block,
        // which works because only one face is shown.
        faces.Rect_Progress = UIBuilder::Fill(block, "Rect_Progress", 20.0f, 20.0f, 20.0f, 70.0f);
        engine::GameObject& progress = *faces.Rect_Progress->gameObject();
        texts->Add(RunArt::Text(progress, "Hint", {0.5f, 1.0f}, {300.0f, 80.0f}, {0.0f, -6.0f}, 22, RunArt::kMuted,
                                engine::TextAnchor::MiddleCenter),
                   "txt_statup_job_hint");
        // Stands 70 above the bottom, clear of the level text below it, which reaches up to 16 +
        // 44 = 60.
        engine::RectTransform* bar = UIBuilder::Rect(progress, "Bar", {0.5f, 0.0f}, {300.0f, 36.0f}, {0.0f, 70.0f});
        UIBuilder::AddImage(bar, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.12f, 1.0f), true)->SetRaycastTarget(false);
        engine::RectTransform* fill = UIBuilder::Fill(*bar->gameObject(), "Fill", 4.0f, 4.0f, 4.0f, 4.0f);
        faces.ProgressFill = UIBuilder::AddImage(fill, UIArt::Square, FrontArt::kBlue, false);
        // The fill amount set by Progress only has a visible effect on an image of the Filled
        // type.
        faces.ProgressFill->SetType(engine::Image::Type::Filled);
        faces.ProgressFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        faces.ProgressFill->SetRaycastTarget(false);
        faces.Level = RunArt::Text(progress, "Level", {0.5f, 0.0f}, {300.0f, 44.0f}, {0.0f, 16.0f}, 30, engine::Color::white(),
                                   engine::TextAnchor::MiddleCenter);
        engine::Button* doBtn = RunArt::Button(block, *texts, "Rect_Do", {0.5f, 0.0f}, {300.0f, 150.0f}, {0.0f, 30.0f},
                                               FrontArt::kGreen, "txt_statup_job_do", [self] { self->OnUpgradeJob(); });
        // The face is the button's own rectangle, so hiding the face hides the button and
        // EnableBtns finds the Button component on it.
        faces.Rect_Do = doBtn->GetComponent<engine::RectTransform>();
        faces.Rect_Done = UIBuilder::Fill(block, "Rect_Done", 20.0f, 20.0f, 20.0f, 70.0f);
        engine::RectTransform* ribbon = UIBuilder::Fill(*faces.Rect_Done->gameObject(), "Ribbon", 0.0f, 40.0f, 0.0f, 40.0f);
        UIBuilder::AddImage(ribbon, UIArt::Panel, engine::Color(0.36f, 0.27f, 0.08f, 1.0f), true)->SetRaycastTarget(false);
        faces.Job = RunArt::Text(*ribbon->gameObject(), "Job", {0.5f, 0.5f}, {280.0f, 80.0f}, {}, 40, FrontArt::kGold,
                                 engine::TextAnchor::MiddleCenter);
        // No face is visible until the first Show picks one through UpdateCharJob.
        faces.Reset();

        // the one reset of the run, for an ad
        engine::Button* reset = RunArt::Button(panel, *texts, "LpResetBtn", {1.0f, 1.0f}, {360.0f, 96.0f}, {-40.0f, -488.0f},
                                               FrontArt::kBlue, nullptr, [self] { self->OnLpReset(); });
        window->LpResetBtn = reset->GetComponent<engine::RectTransform>();
        // The button's own label is replaced by one that leaves room for the ad icon: the icon
        // ends at 20 + 52 = 72 and the new text starts at 84.
        UIBuilder::ButtonLabel(reset)->gameObject()->SetActive(false);
        engine::RectTransform* adIcon = UIBuilder::Rect(*reset->gameObject(), "Icon", {0.0f, 0.5f}, {52.0f, 52.0f}, {20.0f, 0.0f});
        UIBuilder::AddTableImage(adIcon, "ICON_AD", engine::Color::white(), false)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(*reset->gameObject(), "Label", {0.0f, 0.5f}, {260.0f, 80.0f}, {84.0f, 0.0f}, 28,
                                engine::Color::white(), engine::TextAnchor::MiddleLeft),
                   "txt_statup_reset");
        // Same anchor, size and offset as the reset button, so the plate takes its exact place
        // once the reset is used.
        window->LpResetDisable = UIBuilder::Rect(panel, "LpResetDisable", {1.0f, 1.0f}, {360.0f, 96.0f}, {-40.0f, -488.0f});
        UIBuilder::AddImage(window->LpResetDisable.get(), UIArt::Panel, RunArt::kGray, true)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(*window->LpResetDisable->gameObject(), "Label", {0.5f, 0.5f}, {320.0f, 80.0f}, {}, 26, RunArt::kMuted,
                                engine::TextAnchor::MiddleCenter),
                   "txt_statup_reset_used");
        window->LpResetDisable->gameObject()->SetActive(false);
        root.SetActive(false);
    });
}
