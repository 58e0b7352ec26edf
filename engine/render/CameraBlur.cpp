/*
 * Owns the reduced texture and remakes its size only when the viewport or the factor changes it.
 */
#include "engine/render/CameraBlur.h"

#include <algorithm>

namespace engine {

CameraBlur::CameraBlur() = default;
CameraBlur::~CameraBlur() = default;

void CameraBlur::SetDownsample(int factor) { downsample_ = std::max(factor, 2); }

RenderTexture* CameraBlur::TargetFor(int width, int height) {
    // Whole division, but at least 1: 1920 by 4 gives 480, and 3 by 4 gives 1.
    int w = std::max(1, width / downsample_);
    int h = std::max(1, height / downsample_);
    if (!target_) {
        target_ = std::make_unique<RenderTexture>(w, h);
        target_->SetName("camera blur");
        target_->SetFilterMode(FilterMode::Bilinear);
    } else if (target_->width() != w || target_->height() != h) {
        target_->Resize(w, h);
    }
    return target_.get();
}

}  // namespace engine
