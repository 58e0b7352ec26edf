/*
 * Turns a sprite into world-space quads on a DrawBuilder. Draw resolves the draw state and tint,
 * applies the flips to its copy of the placement, and then either emits one quad or hands over to
 * DrawSliced or DrawTiled. Those two take their rectangle from localBounds, so the reported box
 * and the drawn area come from the same calculation. Corners are worked out in local units around
 * the pivot and reach world space in LocalQuad, which also turns uv corners into a position and
 * size.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Quad from local (x0,y0)-(x1,y1) with uv rect (u0,v0)-(u1,v1).
void LocalQuad(DrawBuilder& out, const WorldPlacement& at, float x0, float y0, float x1, float y1, float u0, float v0,
               float u1, float v1, const Color32& color) {
    out.AddQuad(at.Apply(x0, y0), at.Apply(x1, y0), at.Apply(x1, y1), at.Apply(x0, y1), Rect(u0, v0, u1 - u0, v1 - v0),
                color);
}

}  // namespace

Bounds SpriteRenderer::localBounds() const {
    const Sprite* s = sprite_.get();
    if (!s) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return s->bounds();
    Vector2 pivot = s->pivot();
    // The centre is offset so that the pivot lands on the local origin: a pivot of 0.25 and a
    // width of 4 put the centre at x = 1.
    Vector3 centre((0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y, 0.0f);
    return Bounds(centre, Vector3(size_.x, size_.y, 0.0f));
}

void SpriteRenderer::Draw(DrawBuilder& out) const {
    const Sprite* s = sprite_.get();
    if (!s) return;
    Color tint;
    // ResolveState fills tint as well as returning the state, so it must run before the colour is
    // multiplied below.
    DrawState state = ResolveState(s->texture(), tint);
    out.SetState(state);
    Color32 color(color_ * tint);
    WorldPlacement at = placement();
    // Negating an axis mirrors around the local origin, which is the pivot, so no draw mode needs
    // to swap its uv coordinates.
    if (flipX_) at.axisX = at.axisX * -1.0f;
    if (flipY_) at.axisY = at.axisY * -1.0f;
    Rect uv = s->uvRect();
    switch (drawMode_) {
        case SpriteDrawMode::Simple: {
            Bounds box = s->bounds();
            Vector3 lo = box.min(), hi = box.max();
            LocalQuad(out, at, lo.x, lo.y, hi.x, hi.y, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, color);
            break;
        }
        case SpriteDrawMode::Sliced:
            DrawSliced(out, at, uv, color);
            break;
        case SpriteDrawMode::Tiled:
            DrawTiled(out, at, uv, color);
            break;
    }
}

void SpriteRenderer::DrawSliced(DrawBuilder& out, const WorldPlacement& at, const Rect& uv,
                                const Color32& color) const {
    const Sprite* s = sprite_.get();
    Bounds box = localBounds();
    Vector3 lo = box.min(), hi = box.max();
    const SpriteBorder& b = s->border();
    float ppu = s->pixelsPerUnit();
    // Borders shrink together when the drawn size is smaller than both borders.
    float bl = b.left / ppu, br = b.right / ppu, bb = b.bottom / ppu, bt = b.top / ppu;
    float w = hi.x - lo.x, h = hi.y - lo.y;
    if (bl + br > w && bl + br > 0.0f) {
        // With borders of 0.5 and 0.5 and a width of 0.6, k is 0.6 and each border becomes 0.3,
        // leaving no middle column.
        float k = w / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > h && bb + bt > 0.0f) {
        float k = h / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const Rect& r = s->rect();
    float tw = r.width > 0.0f ? uv.width / r.width : 0.0f;
    float th = r.height > 0.0f ? uv.height / r.height : 0.0f;
    float xs[4] = {lo.x, lo.x + bl, hi.x - br, hi.x};
    float ys[4] = {lo.y, lo.y + bb, hi.y - bt, hi.y};
    // The uv cuts use the full border pixels even when the drawn borders were shrunk, so a corner
    // is squeezed rather than cropped.
    float us[4] = {uv.x, uv.x + b.left * tw, uv.x + uv.width - b.right * tw, uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + b.bottom * th, uv.y + uv.height - b.top * th, uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as the middle column once the borders meet or the
            // edge cells of a sprite with no border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            LocalQuad(out, at, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color);
        }
    }
}

void SpriteRenderer::DrawTiled(DrawBuilder& out, const WorldPlacement& at, const Rect& uv,
                               const Color32& color) const {
    const Sprite* s = sprite_.get();
    Vector2 tile = s->size();
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // the divisions below rely on it.
    if (!(tile.x > 0.0f) || !(tile.y > 0.0f)) return;
    Bounds box = localBounds();
    Vector3 lo = box.min(), hi = box.max();
    // A size far larger than the tile would flood the frame: cap the copies per axis.
    constexpr int kMaxTilesPerAxis = 256;
    int columns = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil((hi.x - lo.x) / tile.x)));
    int rows = std::min(kMaxTilesPerAxis, static_cast<int>(std::ceil((hi.y - lo.y) / tile.y)));
    for (int j = 0; j < rows; ++j) {
        float y0 = lo.y + static_cast<float>(j) * tile.y;
        float y1 = std::min(hi.y, y0 + tile.y);
        float vCut = uv.height * (y1 - y0) / tile.y;
        for (int i = 0; i < columns; ++i) {
            float x0 = lo.x + static_cast<float>(i) * tile.x;
            float x1 = std::min(hi.x, x0 + tile.x);
            // A cut copy shows only its share of the uv rect: a width of 2.5 with tiles of 1 gives
            // three columns, the last with half of uv.width.
            float uCut = uv.width * (x1 - x0) / tile.x;
            LocalQuad(out, at, x0, y0, x1, y1, uv.x, uv.y, uv.x + uCut, uv.y + vCut, color);
        }
    }
}

}  // namespace engine
