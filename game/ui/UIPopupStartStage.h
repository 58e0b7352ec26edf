#pragma once
// UIPopupStartStage: the stage banner, showing the stage's name (or "Stage start!") as a stage
// begins; its callback shows the monster counter.

#include <string>

#include "engine/object/Ref.h"
#include "ui/UIPopupBanner.h"

namespace engine {
class Label;
}

class UIPopupStartStage final : public UIPopupBanner {
public:
    engine::Ref<engine::Label> Msg;

    static UIPopupStartStage* Show(const std::string& msg, Callback_t callback);
    static void RegisterTemplate();
};
