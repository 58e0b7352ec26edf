/*
 * Starts the title music, then loads the "Lobby" scene through a loader added to its own object,
 * ending that loader from the callback.
 */
#include "screens/IntroPlaceholder.h"

#include "core/LoadingUtil.h"
#include "engine/object/GameObject.h"
#include "profile/SoundManager.h"

void IntroPlaceholder::Start() {
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("BGM_Start", 1.0f);
    LoadingUtil* loader = gameObject()->AddComponent<LoadingUtil>();
    loader->LoadSceneAsync("Lobby", 1.0f, nullptr, [loader] { loader->End(); });
}
