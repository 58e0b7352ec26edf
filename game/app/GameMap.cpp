#include "app/GameMap.h"

#include <string>

#include "characters/CharManager.h"
#include "characters/PickCollider.h"
#include "characters/PlayLine.h"
#include "characters/Shadow.h"
#include "characters/SpawnManager.h"
#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "characters/TargetRange.h"
#include "core/AtlasManager.h"
#include "core/LoadMain.h"
#include "core/LoadingMain.h"
#include "core/SpriteCollectionManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "profile/USER.h"
#include "screens/IntroMain.h"
#include "ui/TargetDialog.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyPet.h"
#include "screens/LobbyScene.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowSpec.h"
#include "ui/StringDialog.h"
#include "ui/UIItemAbility.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIPopupItemBox.h"
#include "ui/UIWindowAd.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowTooltip.h"
#include "ui/UIWindowWaiting.h"
#include "world/DayNightEffects.h"
#include "world/DecorationTemplates.h"
#include "world/EffectTemplates.h"
#include "world/MapTemplates.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/ShotTemplates.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"
#include "world/WeatherEffects.h"

namespace GameMap {

namespace {

template <typename TMain>
void RegisterWithMain(std::string_view scene, const char* objectName) {
    engine::SceneManager::RegisterScene(std::string(scene),
                                        [objectName] { engine::GameObject::Create(objectName)->AddComponent<TMain>(); });
}

// Registers a template only where none is registered yet (a test may have put its own).
void Once(const char* path, void (*registerTemplate)()) {
    if (!engine::Resources::HasTemplate(path)) registerTemplate();
}

void RegisterTemplates() {
    // the persistent managers made by the start-up
    Once("Prefab/UIWindowManager", &UIWindowManager::RegisterTemplate);
    Once("Prefab/AtlasManager", &AtlasManager::RegisterTemplate);
    Once("Prefab/SpriteCollectionManager", &SpriteCollectionManager::RegisterTemplate);
    // the common windows
    Once("UI/Windows/UIWindowLoadingMain", &UIWindowLoadingMain::RegisterTemplate);
    Once("UI/Windows/UIWindowMessage", &UIWindowMessage::RegisterTemplate);
    Once("UI/Windows/UIWindowNotice", &UIWindowNotice::RegisterTemplate);
    Once("UI/Windows/UIWindowWaiting", &UIWindowWaiting::RegisterTemplate);
    Once("UI/Windows/UIWindowTooltip", &UIWindowTooltip::RegisterTemplate);
    Once("UI/Windows/UIWindowAd", &UIWindowAd::RegisterTemplate);
    Once("UI/Windows/UIWindowSpec", &UIWindowSpec::RegisterTemplate);
    // the intro's windows
    Once("UI/Windows/UIWindowIntroMain", &UIWindowIntroMain::RegisterTemplate);
    Once("UI/Windows/UIWindowOpening", &UIWindowOpening::RegisterTemplate);
    // the lobby: its diorama, pooled pieces and windows
    LobbyScene::RegisterTemplates();
    Once("Prefab/LobbyMain", &LobbyMain::RegisterTemplate);
    Once("LobbyChar", &LobbyChar::RegisterTemplate);
    Once("LobbyPet", &LobbyPet::RegisterTemplate);
    Once("StringDialog", &StringDialog::RegisterTemplate);
    Once("UI/Windows/UIWindowLobbyMain", &UIWindowLobbyMain::RegisterTemplate);
    Once("UI/Windows/UIWindowLobbyHud", &UIWindowLobbyHud::RegisterTemplate);
    // the battle's pooled texts and effects
    Once("PlayEffect", &PlayEffect::RegisterTemplate);
    Once("TM_TextEffect", &TM_TextEffect::RegisterTemplate);
    Once("TextEffect", &TextEffect::RegisterTemplate);
    // the pooled UI pieces of lists and the item-box popup
    Once("UIItemAbility", &UIItemAbility::RegisterTemplate);
    Once("UIItemUnlockCollection", &UIItemUnlockCollection::RegisterTemplate);
    Once("UIPopupItemBox", &UIPopupItemBox::RegisterTemplate);
    RegisterEffectTemplates();
    RegisterShotTemplates();
    // the character registry and the characters' props
    Once("Prefab/CharManager", &CharManager::RegisterTemplate);
    Once("Prefab/SpawnManager", &SpawnManager::RegisterTemplate);
    Once("Shadow", &Shadow::RegisterTemplate);
    Once("PlayLine", &PlayLine::RegisterTemplate);
    Once("PickCollider", &PickCollider::RegisterTemplate);
    Once("Prefab/TargetManager", &TargetManager::RegisterTemplate);
    Once("TargetGround", &TargetGround::RegisterTemplate);
    Once("TargetRange", &TargetRange::RegisterTemplate);
    Once("TargetDialog", &TargetDialog::RegisterTemplate);
    Once("Prefab/WeatherEffects", &WeatherEffects::RegisterTemplate);
    Once("Prefab/DayNightEffects", &DayNightEffects::RegisterTemplate);
    RegisterDecorationTemplates();
    RegisterMapTemplates();
    if (!engine::Resources::HasTemplate("Prefab/Pool_Lobby")) RegisterPoolTemplates();
}

// The profile's refreshes of the screens that show it.
void RegisterProfileViews() {
    USER::SetHudRefresh([] { UIWindowLobbyHud::UpdateHud(); });
    USER::SetWornItemShown([](eItemType type) {
        if (LobbyManager::IsValid()) LobbyManager::Inst()->UpdateInventory(type);
    });
}

void BuildIntro() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::GameObject::Create("IntroMain")->AddComponent<IntroMain>();
}

}  // namespace

void Register() {
    RegisterTemplates();
    RegisterProfileViews();
    RegisterWithMain<LoadMain>("Load", "LoadMain");
    engine::SceneManager::RegisterScene("Intro", BuildIntro);
    engine::SceneManager::RegisterScene("Lobby", LobbyScene::Build);
    // the stage scene arrives with the stage: until then "World" starts empty
    engine::SceneManager::RegisterScene("World", [] {});
    RegisterWithMain<LoadingMain>(kLoading, "Loading");
}

}  // namespace GameMap
