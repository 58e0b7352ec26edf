#pragma once
// SpineManager: the persistent cache of skeleton prototypes by skeleton name, made on first
// use; the start-up and the loading route empty it without making it.

#include <string>
#include <unordered_map>

#include "core/PlainTemplate.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class SpineManager final : public PlainDontDestroy<SpineManager> {
public:
    // When the cache exists: destroys every cached prototype (end of frame) and empties it;
    // nothing, and nothing made, otherwise.
    static void UnloadAll();

private:
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> prototypes_;
};
