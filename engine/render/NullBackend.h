#pragma once
// NullBackend: draws nothing and records every pass of the last frame (target, viewport,
// clear colour, and a copy of the draw list), for tests and tools to inspect. It has no
// pixels: ReadScreen and ReadTarget give false.

#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    struct Pass {
        PassInfo info;
        DrawList list;
    };

    NullBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame() override;
    void BeginPass(const PassInfo& pass) override;
    void Draw(const DrawList& list) override;
    void EndFrame() override { ++frames_; }
    bool ReadScreen(Texture2D&) override { return false; }
    bool ReadTarget(const RenderTexture&, Texture2D&) override { return false; }

    // the passes of the last frame, in drawing order
    std::span<const Pass> passes() const { return {passes_.data(), used_}; }
    int frames() const { return frames_; }

private:
    int width_;
    int height_;
    std::vector<Pass> passes_;  // kept between frames, so recording reuses their room
    std::size_t used_ = 0;
    int frames_ = 0;
};

}  // namespace engine
