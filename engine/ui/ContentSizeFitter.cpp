/*
 * Sizes the object's rectangle to its label or, without one, its layout group, on the axes set to
 * fit; with neither, or no rectangle, it does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* label = GetComponent<Label>();
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (!label) {
        const auto* group = GetComponent<LayoutGroup>();
        if (!group) return;
        // Both axes are measured before either is written, so the height does not follow the new
        // width here.
        const Vector2 size = group->PreferredSize();
        if (fitWidth_) rect->SetSizeWithCurrentAnchors(0, size.x);
        if (fitHeight_) rect->SetSizeWithCurrentAnchors(1, size.y);
        return;
    }
    // the width first: a height fit wraps at the fitted width
    if (fitWidth_) rect->SetSizeWithCurrentAnchors(0, label->preferredWidth());
    if (fitHeight_) rect->SetSizeWithCurrentAnchors(1, label->preferredHeight());
}

}  // namespace engine
