/*
 * Fills the engine's registries so that managers, windows, pooled objects and scenes can later be
 * made by name alone. Templates are registered first, then the scenes, whose builders mostly
 * create one object with one main component. From there the components drive the flow: LoadMain
 * prepares the managers and switches to "Intro", while LoadingMain carries out a background switch
 * to the scene chosen beforehand.
 */
#include "core/GameScenes.h"

#include <string>

#include "core/AtlasManager.h"
#include "core/LoadMain.h"
#include "core/LoadingMain.h"
#include "core/SpriteCollectionManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "profile/SoundManager.h"
#include "screens/IntroPlaceholder.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIItemAbility.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIPopupItemBox.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowTooltip.h"
#include "ui/UIWindowAd.h"
#include "ui/UIWindowWaiting.h"
#include "ui/UIWindowManager.h"
#include "world/DecorationTemplates.h"
#include "world/DayNightEffects.h"
#include "world/EffectTemplates.h"
#include "world/MapTemplates.h"
#include "world/PlayEffect.h"
#include "world/ShotTemplates.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"
#include "world/WeatherEffects.h"

namespace GameScenes {

namespace {

// Registers a scene that starts with a single object carrying TMain. The scene name is copied into
// a string, but the builder captures objectName as a bare pointer and reads it whenever it runs,
// so pass a literal or other text that lives as long as the registration.
template <typename TMain>
void RegisterWithMain(std::string_view scene, const char* objectName) {
    engine::SceneManager::RegisterScene(std::string(scene),
                                        [objectName] { engine::GameObject::Create(objectName)->AddComponent<TMain>(); });
}

}  // namespace

void Register() {
    // The check on each name keeps a template that is already there, so one registered earlier
    // under the same name wins, and a repeated Register leaves it alone. The name tested here has
    // to match the one the class registers, or the check would never find it.
    if (!engine::Resources::HasTemplate("Prefab/UIWindowManager")) UIWindowManager::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowLoadingMain")) UIWindowLoadingMain::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowMessage")) UIWindowMessage::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowNotice")) UIWindowNotice::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowWaiting")) UIWindowWaiting::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowTooltip")) UIWindowTooltip::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UI/Windows/UIWindowAd")) UIWindowAd::RegisterTemplate();
    if (!engine::Resources::HasTemplate("Prefab/AtlasManager")) AtlasManager::RegisterTemplate();
    if (!engine::Resources::HasTemplate("Prefab/SpriteCollectionManager")) SpriteCollectionManager::RegisterTemplate();
    // the battle's pooled texts and effects
    if (!engine::Resources::HasTemplate("PlayEffect")) PlayEffect::RegisterTemplate();
    if (!engine::Resources::HasTemplate("TM_TextEffect")) TM_TextEffect::RegisterTemplate();
    if (!engine::Resources::HasTemplate("TextEffect")) TextEffect::RegisterTemplate();
    // the pooled UI pieces of lists and the item-box popup
    if (!engine::Resources::HasTemplate("UIItemAbility")) UIItemAbility::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UIItemUnlockCollection")) UIItemUnlockCollection::RegisterTemplate();
    if (!engine::Resources::HasTemplate("UIPopupItemBox")) UIPopupItemBox::RegisterTemplate();
    // These group functions cover many names and are called on every Register, with no check at
    // this level; the same goes for the decoration and map templates below.
    RegisterEffectTemplates();
    RegisterShotTemplates();
    if (!engine::Resources::HasTemplate("Prefab/WeatherEffects")) WeatherEffects::RegisterTemplate();
    if (!engine::Resources::HasTemplate("Prefab/DayNightEffects")) DayNightEffects::RegisterTemplate();
    RegisterDecorationTemplates();
    RegisterMapTemplates();

    // This scene's main object also serves a restart: loading "Load" again builds a new LoadMain,
    // whose Awake clears the earlier pass.
    RegisterWithMain<LoadMain>("Load", "LoadMain");
    RegisterWithMain<IntroPlaceholder>("Intro", "IntroMain");
    // The lobby and the stage start empty until their screens arrive; the lobby has its music.
    engine::SceneManager::RegisterScene("Lobby", [] {
        // Runs each time the lobby is built, and the lobby simply opens without music when there
        // is no sound manager.
        if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("S_BGM_LOBBY", 1.0f);
    });
    // The empty builder still makes "World" a known name, so a switch to it finds a registered
    // scene.
    engine::SceneManager::RegisterScene("World", [] {});
    // The object placed here starts the background route as it is created. AsyncLoading must have
    // set the target scene before this scene loads, since the route reads it from CurScene.
    RegisterWithMain<LoadingMain>(kLoading, "Loading");
}

}  // namespace GameScenes
