/*
 * Draws text as one textured quad whose pixels come from TextRaster. Setters that affect the
 * raster mark it dirty, and Glyphs renders again at the next size or Draw call. Character size,
 * anchor and colour only shape or tint the quad, so changing them leaves the texture alone.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/TextRaster.h"

namespace engine {

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() = default;

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextMesh::SetFont(std::string path) {
    if (path == font_) return;
    font_ = std::move(path);
    dirty_ = true;
}

const Texture2D* TextMesh::Glyphs() const {
    if (dirty_) {
        // Cleared before rendering, so a failed render is not repeated on each draw but only after
        // text, font or size changes.
        dirty_ = false;
        if (!glyphs_) glyphs_ = std::make_unique<Texture2D>(1, 1);
        hasGlyphs_ = TextRaster::Render(font_, fontSize_, text_, *glyphs_);
        if (hasGlyphs_) glyphs_->SetName("text:" + text_);
    }
    return hasGlyphs_ ? glyphs_.get() : nullptr;
}

Vector2 TextMesh::size() const {
    const Texture2D* glyphs = Glyphs();
    if (!glyphs) return Vector2::zero();
    float unit = characterSize_ / 100.0f;
    return {static_cast<float>(glyphs->width()) * unit, static_cast<float>(glyphs->height()) * unit};
}

void TextMesh::Draw(DrawBuilder& out) const {
    const Texture2D* glyphs = Glyphs();
    if (!glyphs) return;
    Vector2 extent = size();
    int column = static_cast<int>(anchor_) % 3;  // left, centre, right
    int row = static_cast<int>(anchor_) / 3;     // upper, middle, lower
    // The enum's order encodes a 3 by 3 grid: LowerRight is 8, so column 2 and row 2 give x from
    // -width to 0 and y from 0 to height.
    float x0 = -extent.x * static_cast<float>(column) / 2.0f;
    float y1 = extent.y * static_cast<float>(row) / 2.0f;
    float x1 = x0 + extent.x, y0 = y1 - extent.y;
    Color tint;
    out.SetState(ResolveState(glyphs, tint));
    WorldPlacement at = placement();
    out.AddQuad(at.Apply(x0, y0), at.Apply(x1, y0), at.Apply(x1, y1), at.Apply(x0, y1), Rect(0, 0, 1, 1),
                Color32(color_ * tint));
}

}  // namespace engine
