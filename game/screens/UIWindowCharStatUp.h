#pragma once
// UIWindowCharStatUp: the level-up window of a run. The run's stat points are spent on five
// stats (each row spends them itself), the job block follows the way to the job level (its
// progress, then the button to the job choice, then the job chosen), and the points spent
// may be given back once per run after a watched rewarded ad. The window lives as long as
// the stage scene, and with it the one reset. Opened by name ("UIWindowCharStatUp") by the
// level-up badge of the controls, the status window and the tutorial.

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "screens/RewardAdRequest.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class UIItemCharStat;

class UIWindowCharStatUp final : public UIWindow {
public:
    // The job block: one of three faces.
    struct CharClass {
        engine::Ref<engine::RectTransform> Rect_Progress, Rect_Do, Rect_Done;
        engine::Ref<engine::Image> ProgressFill;
        engine::Ref<engine::Label> Level;
        engine::Ref<engine::Label> Job;

        void Reset();
        // the job's name; empty for an id without a row
        void Done(const std::string& jobID);
        // "Lv. cur/max" over a fill of cur / max (empty for a max of 0 or less)
        void Progress(int cur, int max);
        void Do();
    };

    // set on the template
    engine::Ref<engine::Label> Level;
    engine::Ref<engine::Label> LP;
    std::vector<engine::Ref<UIItemCharStat>> CharStatUpItems;
    CharClass CharClassComp;
    engine::Ref<engine::RectTransform> LpResetBtn;
    engine::Ref<engine::RectTransform> LpResetDisable;
    bool LpResetAble = true;

    // Registers the window's template under "UI/Windows/UIWindowCharStatUp".
    static void RegisterTemplate();

    void InitCreate() override;
    void Show() override;
    void UpdateTitle();
    void UpdateCharStat();
    void UpdateCharJob();
    void UpdateLpReset();
    void OnUpgradeJob();
    void OnLpReset();

    bool IsAdPending() const { return ad_.IsPending(); }

private:
    void EnableBtns(bool enabled);

    RewardAdRequest ad_;
};
