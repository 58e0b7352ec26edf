#pragma once
// UIPopupClearStage: the stage-clear banner, with the clear sound; its callback starts the
// next-stage countdown or ends the run.

#include "ui/UIPopupBanner.h"

class UIPopupClearStage final : public UIPopupBanner {
public:
    static UIPopupClearStage* Show(Callback_t callback);
    static void RegisterTemplate();
};
