#pragma once
// Reads the sprite table (which atlas holds each sprite) and shows table sprites on UI
// images through the atlas cache.

#include <functional>
#include <string>
#include <string_view>

#include "data/records/SpriteInfo.h"
#include "engine/base/Vector2.h"

namespace engine {
class Image;
class SpriteRenderer;
}

class SPRITE_INFO {
public:
    static SpriteInfoTable* Table();
    static int Total();
    static const SpriteInfo* Get(std::string_view id);

    // When the image exists and the sprite has a row, asks the atlas cache for the sprite
    // in the row's atlas; when it arrives it is shown on the image (if the image still
    // exists), at its native size when `nativeSize` is set. Otherwise nothing happens.
    static void SetSprite(engine::Image* image, std::string_view spriteName, bool nativeSize);
    // The same for a world sprite: once the atlas is there the renderer (if it still exists)
    // shows the row's sprite from it. Nothing happens without a renderer or a row.
    static void SetSprite(engine::SpriteRenderer* renderer, std::string_view spriteName);

    // How a sprite of an atlas is fetched: the atlas cache installs its loader, which calls
    // `loaded` with the sprite's native size once the atlas is there. Until one is
    // installed a sprite is shown at once and the image keeps its size.
    using AtlasLoader = std::function<void(const std::string& atlas, const std::string& sprite,
                                           std::function<void(engine::Vector2 nativeSize)> loaded)>;
    static void SetAtlasLoader(AtlasLoader loader);
};
