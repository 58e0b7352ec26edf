#include "ui/UIFlexibleLabel.h"

#include "core/UtilLabel.h"

engine::Label* UIFlexibleLabel::label() {
    // looked up again while missing: the label may be added after this component
    if (!label_) label_ = GetComponent<engine::Label>();
    return label_.get();
}

void UIFlexibleLabel::UpdateText() { Util::UpdateResizeFreelyLabel(label(), static_cast<float>(Width), FlexibleHeight); }
