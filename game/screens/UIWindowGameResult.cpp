/*
 * Shows the figures of a finished run in a timed reveal, raises the player's records and pays the
 * gold that comes with them. Show takes a snapshot of the run into run_, pays the viewer bonus,
 * resets every part to its hidden or zero state and starts the coroutine _Play. That reveals the
 * counters, trophy, bonus, stages and new-record badges in turn, and calls UpdateRecords just
 * before the badges need its answer. The lobby button appears last, after the records and their
 * gold are saved. Tweens and waits run on real time because the popup pauses the game.
 */
#include "screens/UIWindowGameResult.h"

#include <algorithm>

#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "data/CHAR_INFO.h"
#include "data/DIFFICULTYSTAGE_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/USER.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UICountText.h"
#include "ui/UIItemResultStage.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace {

// Equal to the first wait in _Play, so the numbers come to rest just as the trophy appears. Change
// both together.
constexpr float kCountTime = 1.0f;

void SetAlpha(engine::Label* label, float alpha) {
    if (!label) return;
    engine::Color c = label->color();
    c.a = alpha;
    label->SetColor(c);
}

void FadeIn(engine::Label* label, float seconds) {
    if (!label) return;
    SetAlpha(label, 0.0f);
    // SetUpdate(true) makes the tween ignore the time scale; without it the label would stay
    // invisible during the pause.
    engine::Tweens::Fade(label, 1.0f, seconds).SetUpdate(true);
}

// Pops a picture in from four times its size.
void Stamp(engine::Transform* t) {
    t->SetLocalScale(engine::Vector3::one() * 4.0f);
    // InExpo starts slowly and rushes at the end, which gives the picture the hit of a stamp. It
    // scales about the pivot, so stamped pictures need theirs in the centre.
    engine::Tweens::LocalScale(t, engine::Vector3::one(), 0.3f).SetEase(engine::Ease::InExpo).SetUpdate(true);
}

void Hide(engine::RectTransform* rect) {
    if (rect) rect->gameObject()->SetActive(false);
}

}  // namespace

// ---- the rules ----

int UIWindowGameResult::GetGoldByNewButton(eCreatorButton button) {
    const int value = static_cast<int>(button);
    // Button 1 pays 1,000 and button 5 pays 5,000; a value outside 1 to 5 pays nothing.
    return value >= 1 && value <= 5 ? value * 1000 : 0;
}

int UIWindowGameResult::GetGoldByNewStage(int stage) {
    // Indexed by stage - 1: stage 1 pays 500, stage 10 pays 15,000, and stages outside 1 to 10 pay
    // nothing.
    static constexpr int kGold[] = {500, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 9000, 15000};
    return stage >= 1 && stage <= 10 ? kGold[stage - 1] : 0;
}

// Changes records in place and returns what was new, so it should run once per run: the flags and
// gold come from comparing the old records with the run, and a second call would find them already
// raised.
UIWindowGameResult::NewRecords UIWindowGameResult::UpdateRecords(UserScoreRecoder& records, const RunFigures& run) {
    NewRecords made;
    // The button of the old viewer record has to be read before SetViewer replaces it.
    const eCreatorButton before = GameUtil::GetCreatorButton(records.Viewer);
    made.Viewer = records.SetViewer(run.Viewer);
    const eCreatorButton after = GameUtil::GetCreatorButton(records.Viewer);
    if (after > before) {
        made.Button = true;
        // Every button passed on the way is paid, not just the highest. Going from button 1 to
        // button 3 pays 2,000 + 3,000 = 5,000.
        for (int i = static_cast<int>(before) + 1; i <= static_cast<int>(after); ++i) {
            made.ButtonGold += GetGoldByNewButton(static_cast<eCreatorButton>(i));
        }
    }
    made.Like = records.SetLike(run.Like);
    made.Mission = records.SetMission(run.Request);
    made.LiveTime = records.SetLiveTime(run.LiveTime);
    const int stageBefore = records.ClearStage;
    // A cleared run counts one stage past its last one; other runs count the last stage itself.
    made.Stage = records.SetClearStage(run.Clear ? run.LastStage + 1 : run.LastStage);
    if (made.Stage) {
        // Pays each stage above the old record up to the new one. From a record of 3 to 5, stages
        // 4 and 5 pay 2,000 + 3,000 = 5,000. A negative old record is taken as 0, so payment
        // starts at stage 1.
        for (int stage = std::max(stageBefore, 0) + 1; stage <= records.ClearStage; ++stage) {
            made.StageGold += GetGoldByNewStage(stage);
        }
    }
    made.Level = records.SetLevel(run.Level);
    made.Kill = records.SetKill(run.Kill);
    made.Gold = records.SetGold(run.Gold);
    return made;
}

UIWindowGameResult::RunFigures UIWindowGameResult::CurrentRun() {
    // PlayData has to exist when this runs. WorldMain may be absent, in which case LiveTime and
    // Clear keep the defaults of RunFigures.
    const PlayData* play = PlayData::Inst();
    RunFigures run;
    run.Viewer = play->Viewer();
    run.Like = play->Like();
    run.Request = play->Request;
    run.LastStage = play->LastStage;
    run.Level = play->MainCharData.Level();
    run.Kill = play->MainCharData.Kill();
    run.Gold = play->MainCharData.Gold();
    if (WorldMain::IsValid()) {
        run.LiveTime = WorldMain::Inst()->TotalLiveTime();
        run.Clear = WorldMain::Inst()->IsClear;
    }
    return run;
}

// ---- showing ----

void UIWindowGameResult::InitCreate() {
    // Notes where each badge rests before ShowNewRecord first moves one. ResetDisplay also uses
    // this list to hide the badges, so a new badge has to be added here to be hidden and animated
    // properly.
    for (engine::RectTransform* rect :
         {NewRecordButton.get(), NewRecordViewer.get(), NewRecordLike.get(), NewRecordMission.get(), NewRecordLiveTime.get(),
          NewRecordStage.get(), NewRecordLevel.get(), NewRecordKill.get(), NewRecordGold.get()}) {
        if (rect) rests_.emplace_back(rect, rect->anchoredPosition());
    }
}

void UIWindowGameResult::Show() {
    UIWindow::Show();
    // The snapshot comes first because the trophy, the stage count and the display below are
    // worked out from it.
    run_ = CurrentRun();
    trophy_ = GameUtil::GetCreatorButton(run_.Viewer);
    const PlayData* play = PlayData::Inst();
    const CharInfo* character = play->MainCharData.CharData;
    if (character) USER::AddMissionCountUp(character->CharID(), eMissionType::CreatorButton, EnumName(trophy_), 1);
    // The row has a marker for each stage of the difficulty, or more if the run got further: 5
    // orders and a last stage of 7 give 7 markers. The result stays between 1 and kMaxStages.
    stageCount_ = std::clamp(std::max(static_cast<int>(DIFFICULTYSTAGE_INFO::GetOrders(play->DifficultyID).size()), run_.LastStage),
                             1, kMaxStages);
    ResetDisplay();

    UIBuilder::ShowSprite(Button.get(), GameUtil::GetCreatorButtonSprite(trophy_).value_or(""), false);
    // The sprite is set now but stays hidden until _Play stamps it in.
    if (Button) Button->gameObject()->SetActive(false);
    UIBuilder::SetText(ButtonText.get(), GameUtil::GetCreatorButtonText(trophy_).value_or(""));
    SetAlpha(ButtonText.get(), 0.0f);
    // A tenth of the viewers, rounded down: 12,345 viewers give 1,234 gold. A negative count gives
    // 0.
    const int bonus = std::max(run_.Viewer, 0) / 10;
    UIBuilder::SetText(BonusGoldValue.get(), "+" + GameUtil::ConvertGroupNumber(bonus));
    if (run_.Clear) {
        UIBuilder::SetText(Stage.get(), STRING::Get("txt_mission_complete"));
    } else {
        const StageKeyInfo* key = play->StageKeyData;
        // The inner Format puts the number into the stage text, the outer one joins it to the
        // stage's name. Without a stage key the name is left empty.
        UIBuilder::SetText(Stage.get(), engine::Format("{0}. {1}", engine::Format(STRING::Get("txt_stage_number"), run_.LastStage),
                                                       key ? STRING::Get(key->StageName()) : std::string()));
    }
    SetAlpha(Stage.get(), 0.0f);
    UIBuilder::SetText(Streamer.get(), character ? CHAR_INFO::GetName(character->CharID()).value_or("") : std::string());
    SetAlpha(Streamer.get(), 0.0f);

    // The bonus is paid and saved before the reveal starts, so it does not depend on the
    // animation. The gold for records follows later in _Play.
    USER::AddGold(bonus, false);
    USER::SAVE(false);
    Play();
}

void UIWindowGameResult::ResetDisplay() {
    for (UICountText* count : {Viewer.get(), Like.get(), Request.get(), LiveTime.get(), Level.get(), Kill.get(), Gold.get()}) {
        if (count) count->Init(0.0f, "{0}").SetType(UICountText::Type::Grouped);
    }
    // Has to follow the loop, which sets every counter to Grouped, the live time included.
    if (LiveTime) LiveTime->SetType(UICountText::Type::Timer);
    Hide(BonusGold.get());
    ResetStages();
    for (auto& [rect, rest] : rests_) Hide(rect.get());
    // These labels sit inside their badges. Clearing them keeps an amount from an earlier showing
    // from turning up in a badge that pays nothing this time.
    UIBuilder::SetText(NewRecordGoldButton.get(), "");
    UIBuilder::SetText(NewRecordGoldStage.get(), "");
    Hide(LobbyBtn.get());
}

void UIWindowGameResult::ResetStages() {
    // After a clear the row of markers is not used. The all-clear stamp stays hidden as well until
    // _Play brings it in.
    if (run_.Clear) {
        Hide(RectStage.get());
        Hide(RectAllClear.get());
        return;
    }
    if (RectStage) RectStage->gameObject()->SetActive(true);
    Hide(RectAllClear.get());
    // the markers of the run's stages, centred in their row
    constexpr float kStep = 76.0f;
    for (int i = 0; i < static_cast<int>(ResultStages.size()); ++i) {
        UIItemResultStage* marker = ResultStages[i].get();
        if (!marker) continue;
        const bool used = i < stageCount_;
        marker->gameObject()->SetActive(used);
        if (!used) continue;
        marker->Set(false);
        marker->transform()->SetLocalScale(engine::Vector3::one());
        // Offsets run evenly around the middle: 5 markers stand at -152, -76, 0, 76 and 152, and 4
        // markers at -114, -38, 38 and 114.
        if (marker->MyRect) marker->MyRect->SetAnchoredPosition({(i - (stageCount_ - 1) * 0.5f) * kStep, 0.0f});
    }
}

void UIWindowGameResult::Play() {
    // Only one reveal may run at a time; two would fight over the same tweens and both reach the
    // records step.
    StopAllCoroutines();
    StartCoroutine(_Play());
}

engine::Routine UIWindowGameResult::_Play() {
    // the figures count up
    const struct {
        // Pairs each counter with its target as a float, so whole figures and the live time in
        // fractions can share one loop.
        UICountText* count;
        float value;
    } counts[] = {{Viewer.get(), static_cast<float>(run_.Viewer)}, {Like.get(), static_cast<float>(run_.Like)},
                  {Request.get(), static_cast<float>(run_.Request)}, {LiveTime.get(), run_.LiveTime},
                  {Level.get(), static_cast<float>(run_.Level)},     {Kill.get(), static_cast<float>(run_.Kill)},
                  {Gold.get(), static_cast<float>(run_.Gold)}};
    for (const auto& [count, value] : counts) {
        if (count) count->Set(value, kCountTime);
    }
    FadeIn(Streamer.get(), 0.5f);
    // The waits use real time, since waits on game time would not end while the popup holds the
    // game. A cleared run takes 1 + 0.3 + 1 + 1 + 1 = 4.3 seconds to reach the lobby button; one
    // ending in stage 5 adds 4 x 0.2 + 0.4 = 1.2 seconds.
    co_await engine::WaitForSecondsRealtime{1.0f};

    // the trophy, then the bonus box
    if (Button) {
        Button->gameObject()->SetActive(true);
        Stamp(Button->transform());
    }
    FadeIn(ButtonText.get(), 1.0f);
    co_await engine::WaitForSecondsRealtime{0.3f};
    if (BonusGold) {
        BonusGold->gameObject()->SetActive(true);
        // Alpha goes to 0 right after the box is switched on, so it does not flash at full
        // strength before the fade.
        if (auto* group = BonusGold->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0.0f);
            engine::Tweens::Fade(group, 1.0f, 0.1f).SetUpdate(true);
        }
        // Only the height is animated. The start height is set anew each time, so a repeated
        // showing slides in from the same place.
        const float x = BonusGold->anchoredPosition().x;
        BonusGold->SetAnchoredPosition({x, kBonusStartY});
        engine::Tweens::AnchorPos(BonusGold.get(), {x, kBonusRestY}, 1.0f).SetUpdate(true);
    }
    co_await engine::WaitForSecondsRealtime{1.0f};

    // the stages
    if (run_.Clear) {
        if (RectAllClear) {
            RectAllClear->gameObject()->SetActive(true);
            Stamp(RectAllClear->transform());
        }
    } else {
        // The number of the last marker, counted from 1 and held within the row. With a last stage
        // of 4, markers 0 to 2 are set 0.2 seconds apart, then marker 3 follows after another 0.4
        // seconds and is marked as the last.
        const int last = std::clamp(run_.LastStage, 1, std::min(stageCount_, static_cast<int>(ResultStages.size())));
        for (int i = 0; i < last - 1; ++i) {
            if (ResultStages[i]) ResultStages[i]->Set(true);
            co_await engine::WaitForSecondsRealtime{0.2f};
        }
        co_await engine::WaitForSecondsRealtime{0.4f};
        if (!ResultStages.empty() && ResultStages[last - 1]) {
            ResultStages[last - 1]->Set(true);
            ResultStages[last - 1]->SetLast(true, 0.7f);
        }
    }
    FadeIn(Stage.get(), 1.0f);
    co_await engine::WaitForSecondsRealtime{1.0f};

    // the records
    records_ = UpdateRecords(USER::ScoreRecoder(), run_);
    if (records_.ButtonGold > 0) {
        USER::AddGold(records_.ButtonGold, false);
        UIBuilder::SetText(NewRecordGoldButton.get(), "+" + GameUtil::ConvertSymbolNumber(records_.ButtonGold));
    }
    // The trophy and stage badges have no counting number beside them, so they use the plain form
    // without the scaling.
    ShowNewRecord(NewRecordButton.get(), records_.Button);
    ShowNewRecordAndScale(NewRecordViewer.get(), Viewer.get(), records_.Viewer);
    ShowNewRecordAndScale(NewRecordLike.get(), Like.get(), records_.Like);
    ShowNewRecordAndScale(NewRecordMission.get(), Request.get(), records_.Mission);
    ShowNewRecordAndScale(NewRecordLiveTime.get(), LiveTime.get(), records_.LiveTime);
    if (records_.StageGold > 0) {
        UIBuilder::SetText(NewRecordGoldStage.get(), "+" + GameUtil::ConvertSymbolNumber(records_.StageGold));
        USER::AddGold(records_.StageGold, false);
    }
    ShowNewRecord(NewRecordStage.get(), records_.Stage);
    ShowNewRecordAndScale(NewRecordLevel.get(), Level.get(), records_.Level);
    ShowNewRecordAndScale(NewRecordKill.get(), Kill.get(), records_.Kill);
    ShowNewRecordAndScale(NewRecordGold.get(), Gold.get(), records_.Gold);
    // One save covers the raised records and both gold payments. It comes before the lobby button
    // shows, so the player cannot leave by it with any of that unsaved.
    USER::SAVE(true);
    co_await engine::WaitForSecondsRealtime{1.0f};

    if (LobbyBtn) LobbyBtn->gameObject()->SetActive(true);
}

void UIWindowGameResult::ShowNewRecord(engine::RectTransform* badge, bool show) {
    if (!badge) return;
    // Without a new record the badge is only hidden; no tween is started.
    badge->gameObject()->SetActive(show);
    if (!show) return;
    if (auto* group = badge->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        engine::Tweens::Fade(group, 1.0f, 0.4f).SetUpdate(true);
    }
    // The current position is just a fallback. The noted rest position is preferred because the
    // badge may be off its place if an earlier slide did not finish.
    engine::Vector2 rest = badge->anchoredPosition();
    for (const auto& [rect, place] : rests_) {
        if (rect.get() == badge) rest = place;
    }
    // Starts 20 units below its rest and rises to it in 1 second, while the fade takes 0.4
    // seconds.
    badge->SetAnchoredPosition({rest.x, rest.y - 20.0f});
    engine::Tweens::AnchorPos(badge, rest, 1.0f).SetUpdate(true);
}

void UIWindowGameResult::ShowNewRecordAndScale(engine::RectTransform* badge, UICountText* count, bool show) {
    ShowNewRecord(badge, show);
    if (!show || !count || !count->Value) return;
    engine::Transform* number = count->Value->transform();
    // The number waits for the badge's 0.4-second fade, grows to 1.5 times in 0.3 seconds and
    // shrinks back in another 0.3. That totals 1 second, so it ends together with the badge's
    // slide.
    engine::Tweens::LocalScale(number, engine::Vector3::one() * 1.5f, 0.3f).SetDelay(0.4f).SetUpdate(true).OnComplete([number] {
        engine::Tweens::LocalScale(number, engine::Vector3::one(), 0.3f).SetUpdate(true);
    });
}

void UIWindowGameResult::OnLobby() {
    // The window does not close itself; leaving is left to WorldMain.
    if (WorldMain::IsValid()) WorldMain::Inst()->GoLobby();
}

// ---- the template ----

namespace {

// Hands the two parts of a row that the window keeps to RegisterTemplate. The pointers only refer
// to components in the row and own nothing.
struct CountRow {
    UICountText* Count = nullptr;
    engine::RectTransform* Badge = nullptr;
};

// a figure's row: its icon, its name, the counting number and the NEW badge at its end
CountRow AddCountRow(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 at, float width,
                     const char* icon, const char* key) {
    engine::RectTransform* rect = UIBuilder::Rect(panel, name, {0.0f, 1.0f}, {width, 60.0f}, at);
    UIBuilder::AddImage(rect, UIArt::Panel, RunArt::kRow, true)->SetRaycastTarget(false);
    engine::GameObject& row = *rect->gameObject();
    engine::RectTransform* picture = UIBuilder::Rect(row, "Icon", {0.0f, 0.5f}, {44.0f, 44.0f}, {10.0f, 0.0f});
    UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
    // The name takes what the fixed parts leave: 170 in a row of width 420, 130 in one of 380.
    texts.Add(RunArt::Text(row, "Name", {0.0f, 0.5f}, {width - 250.0f, 44.0f}, {62.0f, 0.0f}, 24, RunArt::kMuted,
                           engine::TextAnchor::MiddleLeft),
              key);
    // Anchored to the right end and held 92 away from it, which leaves room for the badge.
    engine::Label* value = RunArt::Text(row, "Value", {1.0f, 0.5f}, {124.0f, 44.0f}, {-92.0f, 0.0f}, 30, engine::Color::white(),
                                        engine::TextAnchor::MiddleRight);
    auto* count = value->gameObject()->AddComponent<UICountText>();
    count->Value = value;
    count->IgnoreTimeScale = true;  // it counts under the popup's pause
    CountRow made;
    made.Count = count;
    made.Badge = RunArt::NewBadge(row, "New", {1.0f, 0.5f}, {-8.0f, 0.0f});
    return made;
}

}  // namespace

void UIWindowGameResult::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowGameResult", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowGameResult>(root, 0.8f, texts);
        window->IsLockEsc = true;  // the way out is the lobby button, once the reveal is over
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1200.0f, 660.0f}, "txt_result_title");
        engine::GameObject& panel = *bg->gameObject();

        // the trophy, its name, its badge and gold; the bonus box under them
        engine::RectTransform* trophy = UIBuilder::Rect(panel, "Button", {0.0f, 1.0f}, {180.0f, 180.0f}, {70.0f, -100.0f});
        // Moves the pivot to the centre for Stamp. The position is then given for the centre, 70 +
        // 90 = 160 and -100 - 90 = -190, so the trophy stays in the same place.
        trophy->SetPivot({0.5f, 0.5f});
        trophy->SetAnchoredPosition({160.0f, -190.0f});
        window->Button = UIBuilder::AddImage(trophy, "", engine::Color::white(), false);
        window->Button->SetRaycastTarget(false);
        window->ButtonText = RunArt::Text(panel, "ButtonText", {0.0f, 1.0f}, {280.0f, 44.0f}, {20.0f, -290.0f}, 30, FrontArt::kGold,
                                          engine::TextAnchor::MiddleCenter);
        window->NewRecordButton = RunArt::NewBadge(panel, "NewRecordButton", {0.0f, 1.0f}, {232.0f, -92.0f});
        // A child of the badge, so the amount hides, fades and slides along with it.
        window->NewRecordGoldButton = RunArt::Text(*window->NewRecordButton->gameObject(), "Gold", {0.5f, 0.0f}, {120.0f, 32.0f},
                                                   {0.0f, -34.0f}, 24, FrontArt::kGold, engine::TextAnchor::MiddleCenter);
        engine::RectTransform* bonus = UIBuilder::Rect(panel, "BonusGold", {0.0f, 0.0f}, {280.0f, 76.0f}, {20.0f, kBonusRestY});
        UIBuilder::AddImage(bonus, UIArt::Panel, engine::Color(0.36f, 0.27f, 0.08f, 1.0f), true)->SetRaycastTarget(false);
        // _Play looks for this group to fade the box in as a whole; without it the box would only
        // slide.
        bonus->gameObject()->AddComponent<engine::CanvasGroup>();
        window->BonusGold = bonus;
        texts->Add(RunArt::Text(*bonus->gameObject(), "Caption", {0.5f, 1.0f}, {260.0f, 28.0f}, {0.0f, -4.0f}, 20, RunArt::kText,
                                engine::TextAnchor::MiddleCenter),
                   "txt_result_bonus");
        engine::RectTransform* coin = UIBuilder::Rect(*bonus->gameObject(), "Icon", {0.5f, 0.0f}, {36.0f, 36.0f}, {-70.0f, 6.0f});
        UIBuilder::AddTableImage(coin, "ICON_CURRENCY_GOLD", engine::Color::white(), false)->SetRaycastTarget(false);
        window->BonusGoldValue = RunArt::Text(*bonus->gameObject(), "Value", {0.5f, 0.0f}, {160.0f, 40.0f}, {30.0f, 4.0f}, 32,
                                              FrontArt::kGold, engine::TextAnchor::MiddleLeft);

        // the broadcast's counters
        const CountRow viewer = AddCountRow(panel, *texts, "Viewer", {340.0f, -100.0f}, 420.0f, "viewer_icon", "txt_result_viewer");
        const CountRow like = AddCountRow(panel, *texts, "Like", {340.0f, -170.0f}, 420.0f, "heart", "txt_result_like");
        const CountRow request = AddCountRow(panel, *texts, "Request", {340.0f, -240.0f}, 420.0f, "ICON_REQUEST", "txt_result_request");
        const CountRow live = AddCountRow(panel, *texts, "LiveTime", {340.0f, -310.0f}, 420.0f, "ICON_TIME", "txt_result_livetime");
        window->Viewer = viewer.Count;
        window->NewRecordViewer = viewer.Badge;
        window->Like = like.Count;
        window->NewRecordLike = like.Badge;
        window->Request = request.Count;
        window->NewRecordMission = request.Badge;
        window->LiveTime = live.Count;
        window->NewRecordLiveTime = live.Badge;

        // the streamer's figures
        window->Streamer = RunArt::Text(panel, "Streamer", {0.0f, 1.0f}, {380.0f, 60.0f}, {790.0f, -100.0f}, 38, FrontArt::kGold,
                                        engine::TextAnchor::MiddleCenter);
        const CountRow level = AddCountRow(panel, *texts, "Level", {790.0f, -170.0f}, 380.0f, "ICON_STAT_EXP", "txt_result_level");
        const CountRow kill = AddCountRow(panel, *texts, "Kill", {790.0f, -240.0f}, 380.0f, "ICON_KILL", "txt_result_kill");
        const CountRow gold = AddCountRow(panel, *texts, "Gold", {790.0f, -310.0f}, 380.0f, "ICON_CURRENCY_GOLD", "txt_result_gold");
        window->Level = level.Count;
        window->NewRecordLevel = level.Badge;
        window->Kill = kill.Count;
        window->NewRecordKill = kill.Badge;
        window->Gold = gold.Count;
        window->NewRecordGold = gold.Badge;

        // the stages: a marker per stage, or the all-clear stamp; the stage line under them
        window->RectStage = UIBuilder::Rect(panel, "RectStage", {0.5f, 0.0f}, {820.0f, 80.0f}, {160.0f, 196.0f});
        // All kMaxStages markers are made once, on the same spot. ResetStages later spreads out
        // the ones a run uses and switches off the rest.
        for (int i = 0; i < kMaxStages; ++i) {
            const std::string name = "Stage" + std::to_string(i + 1);
            window->ResultStages.emplace_back(
                UIItemResultStage::Create(*window->RectStage->gameObject(), name.c_str(), {0.5f, 0.5f}, {0.0f, 0.0f}));
            window->ResultStages.back()->MyRect->SetPivot({0.5f, 0.5f});
        }
        window->RectAllClear = UIBuilder::Rect(panel, "RectAllClear", {0.5f, 0.0f}, {380.0f, 110.0f}, {160.0f, 180.0f});
        // A centred pivot lets the stamp shrink towards its own middle.
        window->RectAllClear->SetPivot({0.5f, 0.5f});
        window->RectAllClear->SetAnchoredPosition({160.0f, 236.0f});
        UIBuilder::AddTableImage(window->RectAllClear.get(), "ui_result_allclear", engine::Color::white(), false)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(*window->RectAllClear->gameObject(), "Label", {0.5f, 0.5f}, {300.0f, 60.0f}, {0.0f, -2.0f}, 44,
                                engine::Color(0.98f, 0.96f, 0.9f, 1.0f), engine::TextAnchor::MiddleCenter),
                   "txt_result_allclear");
        window->Stage = RunArt::Text(panel, "Stage", {0.5f, 0.0f}, {640.0f, 48.0f}, {160.0f, 118.0f}, 32, engine::Color::white(),
                                     engine::TextAnchor::MiddleCenter);
        window->NewRecordStage = RunArt::NewBadge(panel, "NewRecordStage", {0.5f, 0.0f}, {530.0f, 126.0f});
        window->NewRecordGoldStage = RunArt::Text(*window->NewRecordStage->gameObject(), "Gold", {0.5f, 0.0f}, {120.0f, 32.0f},
                                                  {0.0f, -34.0f}, 24, FrontArt::kGold, engine::TextAnchor::MiddleCenter);

        UIWindowGameResult* self = window;
        engine::Button* lobby = RunArt::Button(panel, *texts, "LobbyBtn", {1.0f, 0.0f}, {260.0f, 72.0f}, {-24.0f, 22.0f},
                                               FrontArt::kRed, "txt_result_lobby", [self] { self->OnLobby(); });
        // Kept as a RectTransform because the window only shows and hides it; the click is already
        // bound above.
        window->LobbyBtn = lobby->GetComponent<engine::RectTransform>();
        root.SetActive(false);
    });
}
