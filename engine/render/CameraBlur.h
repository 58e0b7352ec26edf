#pragma once
// CameraBlur: while enabled, its camera's picture is blurred (the world behind a popup).
// The cheap way: the camera draws into a texture downsample times smaller, which is then
// drawn back over the camera's viewport four times, each shifted by half a small pixel,
// averaging them. Only cameras that draw to the screen blur.

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {

class CameraBlur : public Behaviour {
public:
    CameraBlur();
    ~CameraBlur() override;

    int downsample() const { return downsample_; }
    // 2 or more (smaller values become 2)
    void SetDownsample(int factor);

    // The reduced picture for a viewport of width x height pixels (made or resized as needed).
    RenderTexture* TargetFor(int width, int height);

private:
    int downsample_ = 4;
    std::unique_ptr<RenderTexture> target_;
};

}  // namespace engine
