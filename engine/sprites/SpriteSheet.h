#pragma once
// SpriteSheet: the pages and sprite definitions of one packed sprite set at one scale, as
// the art packer writes them (resources/Sprites/<platform>/<set>.txt and its PNG pages).
// Atlases and sprite collections both read their sprites from a sheet.
//
// Callers may rely on:
// - A definition's rect is in page pixels from the bottom-left; its pivot is the centre of
//   the untrimmed picture, so trimmed sprites stay where the artist drew them.
// - Pixels per unit are 100 at 1x and 200 at 2x: a sprite has one world size at both scales.
// - Load gives nullptr for a missing set and logs a malformed one once, with its line.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteDefinition {
    std::string name;
    int page = 0;
    Rect rect;              // in page pixels, from the bottom-left
    Rect uv;                // the same rect in 0..1 page coordinates, v up
    bool rotated = false;   // packed a quarter turn (never written by our packer)
    Vector2 untrimmedSize;  // the source picture in pixels
    Vector2 pivot;          // relative to rect
    Vector2 texelSize;      // world units per pixel
};

class SpriteSheet {
public:
    static constexpr float kPixelsPerUnitAt1x = 100.0f;

    // The set of that name in the given platform folder ("1x", "2x"), pages loaded.
    static std::unique_ptr<SpriteSheet> Load(std::string_view set, std::string_view platform);
    // A sheet read from definition text whose pages are given (tests, runtime packing).
    static std::unique_ptr<SpriteSheet> FromText(std::string_view set, std::string_view text,
                                                 std::vector<std::unique_ptr<Texture2D>> pages);
    // The definitions and page file names of definition text; false (with the line) when malformed.
    static bool Parse(std::string_view text, int& scale, std::vector<std::string>& pageFiles,
                      std::vector<SpriteDefinition>& definitions, std::string& error);

    const std::string& name() const { return name_; }
    const SpriteDefinition* Find(std::string_view sprite) const;
    Sprite* GetSprite(std::string_view sprite) const;
    const std::vector<SpriteDefinition>& definitions() const { return definitions_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    Texture2D* page(int index) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    std::int64_t textureMemory() const;

private:
    SpriteSheet() = default;
    bool Build(std::string_view set, int scale, std::vector<SpriteDefinition> definitions,
               std::vector<std::unique_ptr<Texture2D>> pages);

    std::string name_;
    float pixelsPerUnit_ = kPixelsPerUnitAt1x;
    std::vector<std::unique_ptr<Texture2D>> pages_;
    std::vector<SpriteDefinition> definitions_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
