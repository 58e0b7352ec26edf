/*
 * Frees memory as the first step of the background route, before the loading window shows and the
 * scene load begins.
 */
#include "core/LoadingMain.h"

#include "characters/SpineManager.h"
#include "core/LoadMainHooks.h"

void LoadingMain::BeforeLoading() {
    Loading::BeforeLoading();
    SpineManager::UnloadAll();
    if (const auto& unload = LoadMainHooks::Get().UnloadSpriteCollections) unload({"MainChar"});
}
