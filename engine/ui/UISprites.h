#pragma once
// UISprites: the sprites UI images name, registered by whoever owns them (an atlas, the
// game's generated art). Registering a name again replaces it; the registry never owns the
// sprites. Main thread only.

#include <string_view>

namespace engine {

class Sprite;

class UISprites {
public:
    static void Register(std::string_view name, const Sprite* sprite);
    static void Unregister(std::string_view name);
    // nullptr for a name nobody registered
    static const Sprite* Find(std::string_view name);
};

}  // namespace engine
