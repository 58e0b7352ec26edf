#include "ui/UIFlexibleLabel.h"

#include "core/UtilLabel.h"

engine::Label* UIFlexibleLabel::label() {
    if (!looked_) {
        looked_ = true;
        label_ = GetComponent<engine::Label>();
    }
    return label_.get();
}

void UIFlexibleLabel::UpdateText() { Util::UpdateResizeFreelyLabel(label(), static_cast<float>(Width), FlexibleHeight); }
