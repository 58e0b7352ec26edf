/*
 * Turns a list of points into coloured quads. Draw walks the line twice: once to measure its whole
 * length, then segment by segment, where the distance covered so far divided by that length picks
 * the width and colour at each spot. Single points can only be set within the current count, so
 * the count has to be set first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

// An index outside the list reads as zero, which can't be told from a point stored at the origin.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(DrawBuilder& out) const {
    std::size_t count = positions_.size();
    if (count < 2) return;
    WorldPlacement at = useWorldSpace_ ? WorldPlacement{} : placement();
    auto world = [&](std::size_t i) {
        const Vector3& p = positions_[i];
        return useWorldSpace_ ? p : at.Apply(p.x, p.y);
    };
    float total = 0.0f;
    for (std::size_t i = 1; i < count; ++i) total += Vector3::Distance(world(i - 1), world(i));
    Color tint;
    out.SetState(ResolveState(nullptr, tint));
    // Segments go in pieces of at most kPieceLength target pixels, so the colour runs
    // smoothly along them and no piece's bounding box covers much of the screen.
    constexpr float kPieceLength = 32.0f;
    float pixelsPerUnit = std::fabs(out.projection().scale);
    float along = 0.0f;
    for (std::size_t i = 1; i < count; ++i) {
        Vector3 a = world(i - 1), b = world(i);
        float length = Vector3::Distance(a, b);
        // Repeated points have no direction, and the normal below would divide by zero. Skipping
        // them loses nothing, as they add no length.
        if (length <= 0.0f) continue;
        Vector3 normal(-(b.y - a.y) / length, (b.x - a.x) / length, 0.0f);
        // A segment of 3 units at 20 pixels per unit covers 60 pixels; 60 / 32 = 1.875, so it gets
        // 2 pieces. The lower bound keeps one piece when the scale is tiny; at the upper bound
        // pieces may grow longer than kPieceLength.
        int pieces = std::clamp(static_cast<int>(std::ceil(length * pixelsPerUnit / kPieceLength)), 1, 4096);
        for (int k = 0; k < pieces; ++k) {
            float f0 = static_cast<float>(k) / static_cast<float>(pieces);
            float f1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
            Vector3 p0 = Vector3::LerpUnclamped(a, b, f0), p1 = Vector3::LerpUnclamped(a, b, f1);
            float t0 = total > 0.0f ? (along + length * f0) / total : 0.0f;
            float t1 = total > 0.0f ? (along + length * f1) / total : 1.0f;
            // Halved because the quad reaches this far to both sides of the line: widths 0.2 to
            // 0.4 at t0 = 0.5 give 0.3, so 0.15 each way.
            float w0 = (startWidth_ + (endWidth_ - startWidth_) * t0) / 2.0f;
            float w1 = (startWidth_ + (endWidth_ - startWidth_) * t1) / 2.0f;
            Color32 c0(Color::Lerp(startColor_, endColor_, t0) * tint);
            Color32 c1(Color::Lerp(startColor_, endColor_, t1) * tint);
            int v0 = out.AddVertex(p0 - normal * w0, {0.0f, 0.0f}, c0);
            int v1 = out.AddVertex(p1 - normal * w1, {1.0f, 0.0f}, c1);
            int v2 = out.AddVertex(p1 + normal * w1, {1.0f, 1.0f}, c1);
            int v3 = out.AddVertex(p0 + normal * w0, {0.0f, 1.0f}, c0);
            out.AddTriangle(v0, v1, v2);
            out.AddTriangle(v0, v2, v3);
        }
        along += length;
    }
}

}  // namespace engine
