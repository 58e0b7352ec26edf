/*
 * Looks up the image on first use, keeps the reference and tints it with Value; while no image is
 * found, a later call looks again.
 */
#include "ui/UIOnlyColor.h"

#include "core/MaterialUtil.h"
#include "engine/ui/Image.h"

engine::Image* UIOnlyColor::image() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.get();
}

void UIOnlyColor::UpdateOnlyColor() {
    if (engine::Image* target = image()) Util::SetOnlyColor(target, Value);
}
