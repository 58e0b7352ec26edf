#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* label = GetComponent<Label>();
    auto* rect = GetComponent<RectTransform>();
    if (!label || !rect) return;
    // the width first: a height fit wraps at the fitted width
    if (fitWidth_) rect->SetSizeWithCurrentAnchors(0, label->preferredWidth());
    if (fitHeight_) rect->SetSizeWithCurrentAnchors(1, label->preferredHeight());
}

}  // namespace engine
