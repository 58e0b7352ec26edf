/*
 * Stores the gauge value and resizes the fill image: Max 100 and value 0.25 give a width of 25.
 */
#include "ui/UIFillWidth.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UIFillWidth::SetFill(float value) {
    Value = value;
    engine::RectTransform* rect = Fill ? Fill->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetSizeDelta({Max * Value, rect->sizeDelta().y});
}
