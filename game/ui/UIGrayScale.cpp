/*
 * Looks the image up on first need, keeps it, and applies the stored amount to it; without an
 * image only Value changes.
 */
#include "ui/UIGrayScale.h"

#include "core/MaterialUtil.h"
#include "engine/ui/Image.h"

engine::Image* UIGrayScale::image() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.get();
}

void UIGrayScale::UpdateGrayScale() {
    if (engine::Image* target = image()) Util::SetGrayScale(target, Value);
}

void UIGrayScale::UpdateGrayScale(float value) {
    Value = value;
    UpdateGrayScale();
}
