#pragma once
// RenderBackend: what draws the passes of a frame. Graphics calls, per frame:
//   BeginFrame, then per pass BeginPass and Draw (cameras by depth, then the screen-space
//   pass), then EndFrame (shows the frame, or keeps it for ReadScreen).
// Textures are drawn by pointer; a back-end keeps its own copy of each and refreshes it
// when the texture's version changes, and drops it on ReleaseTexture.
// Main thread only.

#include "engine/render/DrawList.h"

namespace engine {

class RenderTexture;
class Texture2D;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // the size of the screen target in pixels
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void BeginFrame() = 0;
    virtual void BeginPass(const PassInfo& pass) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;

    // Pixels of the last finished frame, or of what was drawn into a render texture, into
    // out (resized to fit). False when the back-end has no pixels to give.
    virtual bool ReadScreen(Texture2D& out) = 0;
    virtual bool ReadTarget(const RenderTexture& target, Texture2D& out) = 0;

    // The texture with that instance id is gone.
    virtual void ReleaseTexture(int textureId) { (void)textureId; }
};

}  // namespace engine
