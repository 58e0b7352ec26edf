/*
 * Maps names to sprite pointers in one table shared by the whole program. Whoever registers a
 * sprite must unregister its name before destroying it, or Find returns a dangling pointer.
 */
#include "engine/ui/UISprites.h"

#include <string>
#include <unordered_map>

#include "engine/base/StringHash.h"

namespace engine {

namespace {

// Built on first use, so registration works even during static initialisation.
std::unordered_map<std::string, const Sprite*, StringHash, std::equal_to<>>& Table() {
    static std::unordered_map<std::string, const Sprite*, StringHash, std::equal_to<>> table;
    return table;
}

}  // namespace

void UISprites::Register(std::string_view name, const Sprite* sprite) { Table()[std::string(name)] = sprite; }

void UISprites::Unregister(std::string_view name) {
    if (auto it = Table().find(name); it != Table().end()) Table().erase(it);
}

const Sprite* UISprites::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

}  // namespace engine
