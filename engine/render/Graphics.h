#pragma once
// Graphics: draws the frame. With a back-end installed, the frame loop's render phase runs
// Render: every enabled camera by depth (lowest first; equal depths in the order they were
// enabled) into its target, then the screen-space drawers (the UI, screen overlays) in
// their order over the whole screen. Without a back-end nothing is drawn (plain headless
// runs and most tests).
//
// Screen-space drawers get a DrawBuilder whose positions are screen pixels from the
// bottom-left (y up), as the UI lays out. A drawer must not add or remove drawers while it
// draws.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawBuilder.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class RenderTexture;
class Texture2D;

class Graphics {
public:
    // back-end
    // Installs the back-end (replacing any other) and sets the screen size from it.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* backend();
    template <class T>
    static T* backendAs() {
        return dynamic_cast<T*>(backend());
    }

    // One frame; run by the frame loop's render phase.
    static void Render();

    // screen-space drawing, after every camera; lower order first, equal orders in the order
    // they were added. Returns an id for RemoveScreenDrawer.
    using ScreenDrawer = std::function<void(DrawBuilder&)>;
    static int AddScreenDrawer(int order, ScreenDrawer drawer);
    static void RemoveScreenDrawer(int id);

    // pixels
    // The last frame drawn, top row first; false without pixels (no frame, null back-end).
    static bool ReadScreen(Texture2D& out);
    static bool ReadPixels(const RenderTexture& target, Texture2D& out);
    // Writes the last frame as a PNG file; false (logged) when there is no frame or the
    // file cannot be written.
    static bool SaveScreenshot(const std::string& path);

    // what the last frame cost, for tools and benchmarks
    struct FrameStats {
        double sortSeconds = 0.0;     // collecting and ordering renderers
        double batchSeconds = 0.0;    // renderers adding their geometry
        double rasterSeconds = 0.0;   // the back-end drawing it
        int renderers = 0;
        int batches = 0;
        int vertices = 0;
    };
    static const FrameStats& lastFrame();

    // engine-internal
    static std::uint64_t NextSequence();
    static void OnTextureReleased(int textureId);
    static void DrawRenderer(const class Renderer& renderer, DrawBuilder& out);
    // Drops the back-end and the screen drawers; run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine
