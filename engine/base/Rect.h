/*
 * Stores one corner and a signed size, and sorts each axis only when an edge is asked for.
 * Contains and Overlaps work on those sorted edges, so they also hold for a negative width or
 * height, while position, size and equality use the stored fields as they are.
 */
#pragma once
// An axis-aligned rectangle: (x, y) is the minimum corner. Value type.

#include "engine/base/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // The arguments are not sorted: xMin 5 with xMax 2 stores x = 5 and width = -3, and the edge
    // accessors then report 2 and 5.
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // corners and size
    float xMin() const { return width < 0.0f ? x + width : x; }
    float yMin() const { return height < 0.0f ? y + height : y; }
    float xMax() const { return width < 0.0f ? x : x + width; }
    float yMax() const { return height < 0.0f ? y : y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones, as the phone engines test.
    bool Contains(const Vector2& point) const {
        // A rectangle of zero width or height contains no point, since its two edges coincide.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // Strict comparisons: spans 0..10 and 10..20 only touch and do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace engine
