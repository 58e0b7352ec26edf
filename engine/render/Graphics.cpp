/*
 * Draws each frame from the enabled cameras and the screen drawers through one backend, and
 * gathers statistics on the way. Render orders the cameras; for each, DrawCamera sets up a pass,
 * and DrawRenderers filters, sorts and batches the renderers into a shared draw list, which the
 * backend draws before the next pass clears it. The screen drawers follow in a pass of their own.
 * Backend, drawers, scratch lists and counters live in one GraphicsState, whose first use
 * registers Render and Reset with the runtime.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Compared member by member from the top. The first three place a whole sorting group, or a lone
// renderer, among the others; the next three order the renderers inside a group.
struct SortItem {
    int layer;
    int order;
    std::uint64_t unit;
    int innerLayer;
    int innerOrder;
    // The last tie-breaker: std::sort is not stable, so without it equal renderers could swap
    // places between frames.
    std::uint64_t sequence;
    Renderer* renderer;

    bool operator<(const SortItem& o) const {
        return std::tie(layer, order, unit, innerLayer, innerOrder, sequence) <
               std::tie(o.layer, o.order, o.unit, o.innerLayer, o.innerOrder, o.sequence);
    }
};

struct ScreenDrawerEntry {
    int id;
    int order;
    std::uint64_t sequence;
    Graphics::ScreenDrawer drawer;
};

struct GraphicsState {
    std::unique_ptr<RenderBackend> backend;
    std::vector<ScreenDrawerEntry> screenDrawers;
    int nextDrawerId = 1;
    std::uint64_t sequence = 0;
    // reused every frame
    std::vector<Camera*> cameras;
    std::vector<SortItem> items;
    DrawList list;
    Graphics::FrameStats stats;
};

GraphicsState& State() {
    // Never destroyed: textures released during static destruction still find it.
    static GraphicsState& state = *new GraphicsState;
    // A static initialiser runs once, so the hooks are registered once however often State() is
    // called.
    static const bool hooked = [] {
        Runtime::AddHook(FramePhase::Render, &Graphics::Render);
        Runtime::AddResetHook(&Graphics::Reset);
        return true;
    }();
    (void)hooked;
    return state;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A grouped renderer takes its outer keys from the group, and its own layer and order count only
// within it. So a member with order 100 in a group of order 5 still draws before a lone renderer
// of order 6 on the group's layer.
SortItem KeyOf(Renderer* renderer) {
    int layer = SortingLayer::GetLayerValueFromID(renderer->sortingLayerID());
    if (const SortingGroup* group = renderer->sortingGroup()) {
        return {SortingLayer::GetLayerValueFromID(group->sortingLayerID()),
                group->sortingOrder(),
                group->enableSequence(),
                layer,
                renderer->sortingOrder(),
                renderer->enableSequence(),
                renderer};
    }
    return {layer, renderer->sortingOrder(), renderer->enableSequence(), 0, 0, renderer->enableSequence(), renderer};
}

// The range check comes before the shift, because shifting by a negative count or by 32 is
// undefined. Mask -1 accepts layers 0 to 31.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

// Adds to the frame's totals, so it must run once for each pass, before the list is cleared for
// the next.
void CountList(GraphicsState& state) {
    state.stats.batches += static_cast<int>(state.list.commands.size());
    state.stats.vertices += static_cast<int>(state.list.vertices.size());
}

// One camera's renderers, in sorting order, into pass through projection.
void DrawRenderers(GraphicsState& state, const Camera& camera, const PassInfo& pass,
                   const DrawBuilder::Projection& projection) {
    RenderBackend& backend = *state.backend;
    auto start = Clock::now();
    state.items.clear();
    for (Renderer* renderer : Renderer::active()) {
        if (!InMask(camera.cullingMask(), renderer->gameObject()->layer())) continue;
        state.items.push_back(KeyOf(renderer));
    }
    std::sort(state.items.begin(), state.items.end());
    state.stats.sortSeconds += Since(start);

    start = Clock::now();
    state.list.Clear();
    DrawBuilder builder(state.list, projection);
    // Sorted order is drawing order: later renderers come later in the list and so land on top.
    for (const SortItem& item : state.items) {
        builder.BeginSource(item.renderer);
        Graphics::DrawRenderer(*item.renderer, builder);
    }
    state.stats.renderers += static_cast<int>(state.items.size());
    state.stats.batchSeconds += Since(start);

    start = Clock::now();
    backend.BeginPass(pass);
    backend.Draw(state.list);
    CountList(state);
    state.stats.rasterSeconds += Since(start);
}

// The camera's viewport in target pixels, y down.
Rect ViewportOf(const Camera& camera) {
    Rect r = camera.pixelRect();
    // For a target 720 high, a viewport with bottom 180 and height 180 starts 720 - 360 = 360
    // pixels below the top.
    return Rect(r.x, static_cast<float>(camera.targetHeight()) - (r.y + r.height), r.width, r.height);
}

// A blurred camera draws into its blur's small texture; that texture is then laid over the
// viewport four times, shifted by half a small pixel each way, at weights that average them.
void DrawBlurred(GraphicsState& state, const Camera& camera, CameraBlur& blur, const PassInfo& screenPass) {
    Rect viewport = screenPass.viewport;
    RenderTexture* small = blur.TargetFor(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    float k = static_cast<float>(small->width()) / viewport.width;
    DrawBuilder::Projection full = camera.projection();
    // Moves the viewport's corner to 0, 0 and shrinks by k. With a viewport starting at x 960 and
    // k 0.25, target x 1200 becomes (1200 - 960) * 0.25 = 60.
    DrawBuilder::Projection reduced{full.scale * k, (full.offsetX - viewport.x) * k, (full.offsetY - viewport.y) * k};
    PassInfo pass = screenPass;
    pass.target = small;
    pass.viewport = Rect(0, 0, static_cast<float>(small->width()), static_cast<float>(small->height()));
    // Cleared whatever the camera's flags say, since the texture is kept between frames and still
    // holds the last picture.
    pass.clear = true;
    DrawRenderers(state, camera, pass, reduced);

    auto start = Clock::now();
    // The list can be reused here, as DrawRenderers has already handed its contents to the
    // backend.
    state.list.Clear();
    DrawBuilder builder(state.list, DrawBuilder::Projection{1.0f, 0.0f, 0.0f});
    builder.BeginSource(&blur);
    DrawState texture;
    texture.texture = small;
    builder.SetState(texture);
    // Half a small pixel in screen pixels: k 0.25 gives 2.
    float shift = 0.5f / k;
    const float shifts[4][2] = {{-shift, -shift}, {shift, shift}, {shift, -shift}, {-shift, shift}};
    const std::uint8_t alphas[4] = {255, 128, 85, 64};  // 1, 1/2, 1/3, 1/4: an even average
    for (int i = 0; i < 4; ++i) {
        float x0 = viewport.x + shifts[i][0], x1 = x0 + viewport.width;
        // y goes down in target pixels: the projection's y flip is undone by negating
        float y0 = -(viewport.y + viewport.height + shifts[i][1]), y1 = y0 + viewport.height;
        builder.AddQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, Rect(0, 0, 1, 1),
                        Color32(255, 255, 255, alphas[i]));
    }
    state.stats.batchSeconds += Since(start);
    start = Clock::now();
    // Keeps the camera's own viewport and clear setting, so any clearing comes before the four
    // layers.
    PassInfo over = screenPass;
    state.backend->BeginPass(over);
    state.backend->Draw(state.list);
    CountList(state);
    state.stats.rasterSeconds += Since(start);
}

void DrawCamera(GraphicsState& state, Camera& camera) {
    PassInfo pass;
    pass.target = camera.targetTexture();
    pass.viewport = ViewportOf(camera);
    // Depth and Nothing both leave the earlier picture in place, so a camera can draw over the one
    // before it.
    pass.clear = camera.clearFlags() == CameraClearFlags::SolidColor;
    pass.clearColor = camera.backgroundColor();
    // A camera with a target texture never looks for a blur and takes the plain path.
    CameraBlur* blur = pass.target ? nullptr : camera.GetComponent<CameraBlur>();
    if (blur && blur->isActiveAndEnabled()) {
        DrawBlurred(state, camera, *blur, pass);
        return;
    }
    DrawRenderers(state, camera, pass, camera.projection());
}

void DrawScreenSpace(GraphicsState& state, bool clearFirst) {
    RenderBackend& backend = *state.backend;
    // Without drawers the pass is still needed when it has to clear the screen.
    if (state.screenDrawers.empty() && !clearFirst) return;
    auto start = Clock::now();
    state.list.Clear();
    // Drawers work with y up: the offset turns y 0 into the bottom edge, 720 on a backend 720
    // high.
    DrawBuilder::Projection screen{1.0f, 0.0f, static_cast<float>(backend.height())};
    DrawBuilder builder(state.list, screen);
    // Walks the live vector, so a drawer must not add or remove drawers while it is called.
    for (const ScreenDrawerEntry& entry : state.screenDrawers) {
        // Calling an empty std::function would throw, so an entry without a function is passed
        // over.
        if (entry.drawer) entry.drawer(builder);
    }
    state.stats.batchSeconds += Since(start);
    start = Clock::now();
    PassInfo pass;
    pass.viewport = Rect(0.0f, 0.0f, static_cast<float>(backend.width()), static_cast<float>(backend.height()));
    pass.clear = clearFirst;
    pass.clearColor = Color::black();
    backend.BeginPass(pass);
    backend.Draw(state.list);
    CountList(state);
    state.stats.rasterSeconds += Since(start);
}

}  // namespace

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    GraphicsState& state = State();
    state.backend = std::move(backend);
    // Screen cameras take their size from Screen, so it has to follow the backend. A null backend
    // leaves the size alone, and Render then does nothing.
    if (state.backend) Screen::SetSize(state.backend->width(), state.backend->height());
}

RenderBackend* Graphics::backend() { return State().backend.get(); }

void Graphics::Render() {
    GraphicsState& state = State();
    if (!state.backend) return;
    // The passes add to these counters, so they start from zero each frame.
    state.stats = {};
    RenderBackend& backend = *state.backend;
    backend.BeginFrame();

    // Cameras by depth, those drawing into textures first (so the screen's cameras show this
    // frame's pictures), equal ones in enabling order. An insertion sort: stable, and unlike
    // std::stable_sort it needs no buffer, and the list is a handful long.
    state.cameras = Camera::allCameras();
    // Sorts the copy, which leaves the enabling order intact for Camera::main(). A texture camera
    // of depth 5 comes before screen cameras of depth -1 and 0.
    auto before = [](const Camera* a, const Camera* b) {
        bool aTexture = a->targetTexture() != nullptr, bTexture = b->targetTexture() != nullptr;
        if (aTexture != bTexture) return aTexture;
        return a->depth() < b->depth();
    };
    for (std::size_t i = 1; i < state.cameras.size(); ++i) {
        Camera* moving = state.cameras[i];
        std::size_t j = i;
        // Shifts later cameras up until one is not strictly behind the moving one; stopping at
        // equals keeps them in enabling order.
        for (; j > 0 && before(moving, state.cameras[j - 1]); --j) state.cameras[j] = state.cameras[j - 1];
        state.cameras[j] = moving;
    }
    bool screenDrawn = false;
    for (Camera* camera : state.cameras) {
        DrawCamera(state, *camera);
        if (!camera->targetTexture()) screenDrawn = true;
    }
    // With no camera on the screen the frame is cleared, not left with the last one's pixels.
    DrawScreenSpace(state, !screenDrawn);
    auto start = Clock::now();
    backend.EndFrame();
    state.stats.rasterSeconds += Since(start);
}

// Ids start at 1, which leaves 0 free for callers to mean no drawer.
int Graphics::AddScreenDrawer(int order, ScreenDrawer drawer) {
    GraphicsState& state = State();
    int id = state.nextDrawerId++;
    ScreenDrawerEntry entry{id, order, ++state.sequence, std::move(drawer)};
    // upper_bound finds the place behind entries of equal order: adding order 0 to -110, 0, 5 puts
    // it third. Lower orders draw first and so lie underneath.
    auto at = std::upper_bound(state.screenDrawers.begin(), state.screenDrawers.end(), entry,
                               [](const ScreenDrawerEntry& a, const ScreenDrawerEntry& b) { return a.order < b.order; });
    state.screenDrawers.insert(at, std::move(entry));
    return id;
}

// An id that is not registered, 0 included, removes nothing.
void Graphics::RemoveScreenDrawer(int id) {
    auto& drawers = State().screenDrawers;
    drawers.erase(std::remove_if(drawers.begin(), drawers.end(), [id](const ScreenDrawerEntry& e) { return e.id == id; }),
                  drawers.end());
}

bool Graphics::ReadScreen(Texture2D& out) {
    RenderBackend* backend = State().backend.get();
    return backend && backend->ReadScreen(out);
}

bool Graphics::ReadPixels(const RenderTexture& target, Texture2D& out) {
    RenderBackend* backend = State().backend.get();
    return backend && backend->ReadTarget(target, out);
}

bool Graphics::SaveScreenshot(const std::string& path) {
    Texture2D frame(1, 1);
    if (!ReadScreen(frame)) {
        Log::Error("screenshot: there is no drawn frame to save to '" + path + "'");
        return false;
    }
    std::vector<std::uint8_t> png = frame.EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A file that could not be opened fails the write too, so this one check covers both.
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Log::Error("screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}

void Graphics::DrawRenderer(const Renderer& renderer, DrawBuilder& out) { renderer.Draw(out); }

const Graphics::FrameStats& Graphics::lastFrame() { return State().stats; }

// Shares its counter with the screen drawers; each call returns a larger number, so later callers
// sort behind earlier ones.
std::uint64_t Graphics::NextSequence() { return ++State().sequence; }

void Graphics::OnTextureReleased(int textureId) {
    if (RenderBackend* backend = State().backend.get()) backend->ReleaseTexture(textureId);
}

// The id and sequence counters run on, so an id from before the reset cannot match a drawer added
// after it. The runtime hooks are not registered again, as State() does that once.
void Graphics::Reset() {
    GraphicsState& state = State();
    state.backend.reset();
    state.screenDrawers.clear();
    state.stats = {};
}

}  // namespace engine
