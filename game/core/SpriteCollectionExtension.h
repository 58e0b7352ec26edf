#pragma once
// Operations on collection sprites through the collection cache.

#include <string>

namespace engine {
class CollectionSprite;
}

class SpriteCollectionExtension {
public:
    // Shows the named sprite of the named collection (taken as a clone); false when either is unknown.
    static bool SetSprite(engine::CollectionSprite* sprite, const std::string& scName, const std::string& spriteName);
    // Empties the renderer's materials and detaches the sprite from its collection (pooled objects).
    static void Reset(engine::CollectionSprite* sprite);
};
