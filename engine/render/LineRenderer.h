#pragma once
// LineRenderer: a strip through its points, its width and colour running from the start
// values at the first point to the end values at the last (by length along the line).
// Points are world positions (useWorldSpace, the default) or local to the object. Fewer
// than two points draw nothing. Corners are not mitred: each segment is its own quad.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // points
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }

    // look
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float value) { startWidth_ = value; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float value) { endWidth_ = value; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& value) { startColor_ = value; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& value) { endColor_ = value; }

protected:
    void Draw(DrawBuilder& out) const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
};

}  // namespace engine
