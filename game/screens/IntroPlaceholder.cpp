#include "screens/IntroPlaceholder.h"

#include "core/LoadingUtil.h"
#include "engine/object/GameObject.h"

void IntroPlaceholder::Start() {
    LoadingUtil* loader = gameObject()->AddComponent<LoadingUtil>();
    loader->LoadSceneAsync("Lobby", 1.0f, nullptr, [loader] { loader->End(); });
}
