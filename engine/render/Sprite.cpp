/*
 * Builds sprites from a texture and a pixel rectangle, and derives their world box and texture
 * coordinates from it on request.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    std::unique_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = texture;
    // One zero side is enough to replace the whole rect, its position included; without a texture
    // it stays empty.
    if ((rect.width == 0.0f || rect.height == 0.0f) && texture) {
        rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    }
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // The negated test also catches NaN; size() divides by this value.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Warning("Sprite: pixels per unit must be above 0; 100 is used");
        pixelsPerUnit = 100.0f;
    }
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    if (texture) sprite->SetName(texture->name());
    return sprite;
}

Bounds Sprite::bounds() const {
    Vector2 extent = size();
    // For 200 by 100 pixels at 100 a unit with pivot (0,0), the centre is (1, 0.5).
    Vector3 centre((0.5f - pivot_.x) * extent.x, (0.5f - pivot_.y) * extent.y, 0.0f);
    return Bounds(centre, Vector3(extent.x, extent.y, 0.0f));
}

Rect Sprite::uvRect() const {
    const Texture* tex = texture_.get();
    if (!tex) return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    float w = static_cast<float>(tex->width());
    float h = static_cast<float>(tex->height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace engine
