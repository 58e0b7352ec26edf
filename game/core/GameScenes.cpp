#include "core/GameScenes.h"

#include <string>

#include "data/DataManager.h"
#include "profile/SoundManager.h"
#include "engine/scene/SceneManager.h"

namespace GameScenes {

void Register() {
    // The scenes start empty; their main objects come with the bootstrap and the screens.
    for (std::string_view name : kNames) engine::SceneManager::RegisterScene(std::string(name), [] {});
    // Until the bootstrap's main object takes it over, every pass through "Load" rebuilds
    // the table registry, so a damaged data file is found at each start.
    engine::SceneManager::RegisterScene("Load", [] {
        DataManager::Clear();
        DataManager::Inst();
        SoundManager::Inst();
    });
}

}  // namespace GameScenes
