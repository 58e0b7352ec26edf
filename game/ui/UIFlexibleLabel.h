#pragma once
// UIFlexibleLabel: keeps the label on its object sized to its text: the label takes its
// preferred size, and one at least Width wide wraps at Width, growing in height by its line
// count when FlexibleHeight (Util::UpdateResizeFreelyLabel). It does so when enabled (so
// also when made) and on UpdateText, after a change of text.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"

class UIFlexibleLabel final : public engine::Behaviour {
public:
    // set on the template
    int Width = 100;
    bool FlexibleHeight = false;

    void UpdateText();
    // the label on the same object, kept once found (none without one)
    engine::Label* label();

protected:
    void OnEnable() override { UpdateText(); }

private:
    engine::Ref<engine::Label> label_;
};
