/*
 * Turns a share into a number of lit dots by switching the dots' objects on and off, and does so
 * only when the clamped value changes.
 */
#include "ui/UIDotProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void UIDotProgress::SetValue(float value) {
    value = engine::Mathf::Clamp01(value);
    if (value == mValue) return;
    mValue = value;
    if (Progress.empty()) return;
    const float scaled = value * static_cast<float>(Progress.size());
    // With 5 dots, 0.5 scales to 2.5: floor lights 2, ceil 3.
    const int shown = std::min(static_cast<int>(IsFloor ? std::floor(scaled) : std::ceil(scaled)), Count());
    for (int i = 0; i < Count(); ++i) {
        if (Progress[static_cast<std::size_t>(i)]) Progress[static_cast<std::size_t>(i)]->gameObject()->SetActive(i < shown);
    }
}
