#pragma once
// UIWindowGameResult: the end of a run. It judges the broadcast by its viewers (the creator
// trophy), pays the bonus gold (a tenth of the viewers) at once, then reveals the run's
// figures on real time: the counters count up, the trophy and the bonus box drop in, the
// stage markers light up to the last stage (or the all-clear stamp), and the profile's best
// records are offered the run's figures; each record beaten shows its NEW badge, trophies
// and stages newly reached pay their gold. The profile is saved with force after the
// records, and only then the way back to the lobby is shown.
//
// All gold of the result goes to the profile; the run's own gold is only counted and offered
// to its record.

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/UIWindow.h"
#include "world/GameEnums.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UICountText;
class UIItemResultStage;
class UserScoreRecoder;

class UIWindowGameResult final : public UIWindow {
public:
    // the stage markers of the template (the stage gold table ends at 10)
    static constexpr int kMaxStages = 10;
    static constexpr float kBonusRestY = 120.0f;
    static constexpr float kBonusStartY = 70.0f;

    // The run's figures as the result judges them.
    struct RunFigures {
        int Viewer = 0;
        int Like = 0;
        int Request = 0;
        float LiveTime = 0.0f;  // seconds
        int LastStage = 1;
        bool Clear = false;
        int Level = 1;
        int Kill = 0;
        int Gold = 0;
    };
    // What the records made of them: the badges to show and the gold paid.
    struct NewRecords {
        bool Button = false, Viewer = false, Like = false, Mission = false, LiveTime = false;
        bool Stage = false, Level = false, Kill = false, Gold = false;
        int ButtonGold = 0;
        int StageGold = 0;
    };

    // set on the template
    engine::Ref<engine::Image> Button;
    engine::Ref<engine::Label> ButtonText;
    engine::Ref<UICountText> Viewer, Like, Request, LiveTime;
    engine::Ref<engine::RectTransform> BonusGold;
    engine::Ref<engine::Label> BonusGoldValue;
    engine::Ref<engine::RectTransform> RectStage;
    engine::Ref<engine::RectTransform> RectAllClear;
    std::vector<engine::Ref<UIItemResultStage>> ResultStages;
    engine::Ref<engine::Label> Stage;
    engine::Ref<engine::Label> Streamer;
    engine::Ref<UICountText> Level, Kill, Gold;
    engine::Ref<engine::RectTransform> NewRecordButton, NewRecordViewer, NewRecordLike, NewRecordMission, NewRecordLiveTime,
        NewRecordStage, NewRecordLevel, NewRecordKill, NewRecordGold;
    engine::Ref<engine::Label> NewRecordGoldButton;
    engine::Ref<engine::Label> NewRecordGoldStage;
    engine::Ref<engine::RectTransform> LobbyBtn;

    // Registers the window's template under "UI/Windows/UIWindowGameResult".
    static void RegisterTemplate();

    // gold for reaching a trophy (its value x 1000 for Silver to Red), for reaching a stage
    static int GetGoldByNewButton(eCreatorButton button);
    static int GetGoldByNewStage(int stage);
    // Offers the run's figures to the records, in the window's order; sums the gold of every
    // trophy and stage newly passed (paid by the caller).
    static NewRecords UpdateRecords(UserScoreRecoder& records, const RunFigures& run);
    // the figures of the run under way
    static RunFigures CurrentRun();

    void Show() override;
    // starts the reveal again
    void Play();
    void OnLobby();
    void ShowNewRecord(engine::RectTransform* badge, bool show);
    void ShowNewRecordAndScale(engine::RectTransform* badge, UICountText* count, bool show);

    // the figures this showing judges; the last records made of them
    const RunFigures& Figures() const { return run_; }
    const NewRecords& Records() const { return records_; }

    void InitCreate() override;

private:
    void ResetDisplay();
    void ResetStages();
    engine::Routine _Play();

    RunFigures run_;
    NewRecords records_;
    eCreatorButton trophy_ = eCreatorButton::Newbie;
    int stageCount_ = 1;
    // the rest places of the badges and the bonus box, taken from the template
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Vector2>> rests_;
};
