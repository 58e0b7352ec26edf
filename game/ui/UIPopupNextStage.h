#pragma once
// UIPopupNextStage: the countdown to the next stage: "Next stage in {0}s" with the whole
// seconds left (rounded up) over a bar that fills up; when the time is up it slides out and
// calls back.

#include "engine/object/Ref.h"
#include "ui/UIPopupBanner.h"

namespace engine {
class Image;
class Label;
}

class UIPopupNextStage final : public UIPopupBanner {
public:
    // the row of the countdown under the top edge
    static constexpr float kCountdownY = -40.0f;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Image> Fill;
    float StartTime = 0.0f;
    float PlayTime = 0.0f;

    static UIPopupNextStage* Show(float playTime, Callback_t callback);
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void UpdateCount();
};
