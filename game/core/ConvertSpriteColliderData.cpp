/*
 * Builds one tab-separated row of text from a sprite and its collider and copies it to the
 * clipboard. Component look-ups are cached in references, and nothing is copied when the sprite or
 * a collider is missing.
 */
#include "core/ConvertSpriteColliderData.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "core/ExtensionCells.h"
#include "core/UtilPlatform.h"

template <class T>
T* ConvertSpriteColliderData::Cached(engine::Ref<T>& slot, bool inChildren) {
    // Only a hit is kept: an empty slot is searched again on the next call, so a component added
    // later is still found.
    if (!slot) slot = inChildren ? GetComponentInChildren<T>(true) : GetComponent<T>();
    return slot.get();
}

engine::CollectionSprite* ConvertSpriteColliderData::Sprite() { return Cached(sprite_, false); }
engine::PolygonCollider* ConvertSpriteColliderData::PolygonCollider() { return Cached(polygon_, true); }
engine::BoxCollider* ConvertSpriteColliderData::BoxCollider() { return Cached(box_, true); }
engine::Collider* ConvertSpriteColliderData::Collider() { return Cached(collider_, true); }

void ConvertSpriteColliderData::Convert() {
    engine::CollectionSprite* sprite = Sprite();
    if (!sprite) {
        engine::Log::Warning("Sprite == null");
        return;
    }
    // Any kind of collider passes here; one that is neither polygon nor box yields a row without a
    // shape cell.
    if (!Collider()) {
        engine::Log::Warning("Collider == null");
        return;
    }
    const std::string collection = sprite->collection() ? sprite->collection()->sheet().name() : std::string();
    std::string text = engine::Format("{0}\t{1}", sprite->spriteName(), collection);

    const engine::PolygonCollider* polygon = PolygonCollider();
    const engine::BoxCollider* box = BoxCollider();
    // A polygon with points wins over a box, while an empty polygon falls through to the box.
    if (polygon && !polygon->points().empty()) {
        text += '\t';
        bool first = true;
        for (const engine::Vector2& p : polygon->points()) {
            // Points (0, 1) and (2, 3) become "(0.00, 1.00)&(2.00, 3.00)".
            if (!first) text += '&';
            first = false;
            text += engine::Format("({0:F2}, {1:F2})", p.x, p.y);
        }
    } else if (box) {
        text += engine::Format("\t{0}&{1}", Extension::ToData(box->offset(), 2), Extension::ToData(box->size(), 2));
    }
    Util::Clipboard(text);
}
