#include "core/GameScenes.h"

#include <string>

#include "engine/scene/SceneManager.h"

namespace GameScenes {

void Register() {
    // The scenes start empty; their main objects come with the bootstrap and the screens.
    for (std::string_view name : kNames) engine::SceneManager::RegisterScene(std::string(name), [] {});
}

}  // namespace GameScenes
