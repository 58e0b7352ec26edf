/*
 * Loads packed sprite sets as atlas objects and passes requests for an atlas by tag to a single
 * process-wide handler. RegisterLoader plugs Load into Resources for paths under the atlas folder.
 * The handler and its owner share one static slot, which the Runtime reset hook empties.
 */
#include "engine/sprites/SpriteAtlas.h"

#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/sprites/SpritePlatform.h"

namespace engine {

namespace {

constexpr std::string_view kAtlasFolder = "Atlas/";

struct RequestHandler {
    const void* owner = nullptr;
    SpriteAtlas::Handler handler;
};

RequestHandler& CurrentHandler() {
    static RequestHandler current;
    static const bool hooked = [] {
        Runtime::AddResetHook([] { CurrentHandler() = {}; });
        return true;
    }();
    (void)hooked;
    return current;
}

}  // namespace

// The Object base is built before sheet_, so the name is read before the move; sheet must not be
// null.
SpriteAtlas::SpriteAtlas(std::unique_ptr<SpriteSheet> sheet) : Object(sheet->name()), sheet_(std::move(sheet)) {}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    auto sheet = SpriteSheet::Load(name, SpritePlatform::Current());
    if (!sheet) return nullptr;
    return std::unique_ptr<SpriteAtlas>(new SpriteAtlas(std::move(sheet)));
}

void SpriteAtlas::RegisterLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<SpriteAtlas>([](std::string_view path) -> std::unique_ptr<Object> {
            // "Atlas/ui" loads the set "ui"; a path outside the folder gives nullptr.
            if (!path.starts_with(kAtlasFolder)) return nullptr;
            return Load(path.substr(kAtlasFolder.size()));
        });
        return true;
    }();
    (void)registered;
}

void SpriteAtlas::SetRequestHandler(const void* owner, Handler handler) {
    CurrentHandler() = {owner, std::move(handler)};
}

void SpriteAtlas::RemoveRequestHandler(const void* owner) {
    // An owner that has been replaced must not clear its successor's handler.
    if (CurrentHandler().owner == owner) CurrentHandler() = {};
}

bool SpriteAtlas::HasRequestHandler() { return static_cast<bool>(CurrentHandler().handler); }

void SpriteAtlas::Request(const std::string& tag, Delivery delivery) {
    const Handler handler = CurrentHandler().handler;  // a handler may replace itself while answering
    if (handler) {
        handler(tag, std::move(delivery));
    } else if (delivery) {
        delivery(nullptr);
    }
}

}  // namespace engine
