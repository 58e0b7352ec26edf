#pragma once
// SpriteAtlas: a packed sprite set used by the interface, loaded from the resource
// "Atlas/<name>" at the current sprite platform's scale. Sprites are found by name.
// Late binding: an image that names an atlas by tag asks Request, which hands the tag to
// the one registered handler (the game's atlas cache); without a handler the request is
// answered with none at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Object.h"
#include "engine/sprites/SpriteSheet.h"

namespace engine {

class SpriteAtlas final : public Object {
public:
    using Delivery = std::function<void(SpriteAtlas*)>;
    using Handler = std::function<void(const std::string& tag, Delivery delivery)>;

    // The atlas of that name at the current platform, or nullptr when there is none.
    static std::unique_ptr<SpriteAtlas> Load(std::string_view name);
    // Makes Resources::Load<SpriteAtlas>("Atlas/<name>") load atlases (done once, idempotent).
    static void RegisterLoader();

    Sprite* GetSprite(std::string_view sprite) const { return sheet_->GetSprite(sprite); }
    int spriteCount() const { return static_cast<int>(sheet_->definitions().size()); }
    const SpriteSheet& sheet() const { return *sheet_; }

    // late binding
    static void SetRequestHandler(const void* owner, Handler handler);
    // Removes the handler only when owner registered the current one.
    static void RemoveRequestHandler(const void* owner);
    static bool HasRequestHandler();
    static void Request(const std::string& tag, Delivery delivery);

private:
    explicit SpriteAtlas(std::unique_ptr<SpriteSheet> sheet);

    std::unique_ptr<SpriteSheet> sheet_;
};

}  // namespace engine
