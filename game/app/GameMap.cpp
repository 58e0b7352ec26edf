/*
 * Connects the game's parts to the engine at start-up. Register first registers the templates,
 * then the profile's view callbacks, and last the scenes, each as a name with the function that
 * builds it. Along the way it fills hooks: plain callbacks through which the world, the characters
 * and the profile reach windows and screens. A new window, pooled piece or scene has to be added
 * here to be registered with the others.
 */
#include "app/GameMap.h"

#include <string>

#include "characters/BoxChar.h"
#include "characters/CharEffect.h"
#include "characters/CharManager.h"
#include "characters/ObjectChar.h"
#include "characters/PickCollider.h"
#include "characters/PlayLine.h"
#include "characters/Shadow.h"
#include "characters/SpawnManager.h"
#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "characters/TargetRange.h"
#include "characters/bosses/BossBehaviours.h"
#include "characters/monsters/AllyBehaviours.h"
#include "characters/monsters/MonsterBehaviours.h"
#include "core/AtlasManager.h"
#include "core/LoadMain.h"
#include "core/LoadingMain.h"
#include "core/SpriteCollectionManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "profile/USER.h"
#include "screens/AnimTool.h"
#include "screens/IntroMain.h"
#include "ui/LayoutItemCharacterSkin.h"
#include "ui/LayoutItemShop.h"
#include "ui/LayoutItemChallenge.h"
#include "ui/LayoutItemCollection.h"
#include "ui/LayoutItemEquipment.h"
#include "ui/LayoutItemTraining.h"
#include "ui/TargetDialog.h"
#include "ui/CastingDialog.h"
#include "ui/ReloadDialog.h"
#include "ui/SPUseDialog.h"
#include "ui/TargetFinderDialog.h"
#include "ui/LvUpDialog.h"
#include "ui/BuffDialog.h"
#include "ui/DropItemDialog.h"
#include "ui/BoxDialog.h"
#include "ui/MainCharDialogs.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyPet.h"
#include "screens/LobbyScene.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowOption.h"
#include "screens/UIWindowLanguage.h"
#include "screens/UIWindowAbout.h"
#include "screens/UIWindowQuenvarold.h"
#include "ui/UIFade.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowGameHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/UIChat.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowChallengeAlarm.h"
#include "screens/UIWindowCollection.h"
#include "screens/UIWindowEquipment.h"
#include "screens/UIWindowTraining.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowUnlockItem.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowSpec.h"
#include "screens/RunWindows.h"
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
#include "world/Cargo.h"
#include "world/DecorationTemplates.h"
#include "world/Dragon.h"
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/EffectTemplates.h"
#include "world/MapTemplates.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/ShotTemplates.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"
#include "world/WeatherEffects.h"
#include "world/WorldMain.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowTutorial.h"
#include "ui/UIPopupBanner.h"
#include "world/GameData.h"
#include "world/ObjectManager.h"
#include "world/Parachute.h"
#include "characters/MainChar.h"

namespace GameMap {

namespace {

// For scenes that consist of a single object carrying one main component, which takes over from
// there. The object is made inside the callback, when the scene is built, not at registration.
template <typename TMain>
void RegisterWithMain(std::string_view scene, const char* objectName) {
    // The scene name is copied into a string, but the lambda keeps only the pointer to the object
    // name. That text must live as long as the registration, which holds for the string literals
    // passed below.
    engine::SceneManager::RegisterScene(std::string(scene),
                                        [objectName] { engine::GameObject::Create(objectName)->AddComponent<TMain>(); });
}

// The game's own templates, replacing any registered under their names before.
void RegisterTemplates() {
    // the persistent managers made by the start-up
    UIWindowManager::RegisterTemplate();
    // The order of these calls follows the parts of the game. Each class registers its own
    // template, so adding one means adding its call to the fitting group.
    AtlasManager::RegisterTemplate();
    SpriteCollectionManager::RegisterTemplate();
    // the common windows
    UIWindowLoadingMain::RegisterTemplate();
    UIWindowMessage::RegisterTemplate();
    UIWindowNotice::RegisterTemplate();
    UIWindowWaiting::RegisterTemplate();
    UIWindowTooltip::RegisterTemplate();
    UIWindowAd::RegisterTemplate();
    UIWindowSpec::RegisterTemplate();
    UIWindowTutorial::RegisterTemplate();
    // the intro's windows
    UIWindowIntroMain::RegisterTemplate();
    UIWindowOpening::RegisterTemplate();
    // the lobby: its diorama, pooled pieces and windows
    LobbyScene::RegisterTemplates();
    LobbyMain::RegisterTemplate();
    LobbyChar::RegisterTemplate();
    LobbyPet::RegisterTemplate();
    StringDialog::RegisterTemplate();
    UIWindowLobbyMain::RegisterTemplate();
    UIWindowCharacter::RegisterTemplate();
    UIWindowShopConfirm::RegisterTemplate();
    UIWindowCharacterSkin::RegisterTemplate();
    LayoutItemCharacterSkin::RegisterTemplate();
    UIWindowShop::RegisterTemplate();
    LayoutItemShop::RegisterTemplate();
    UIWindowUnlockItem::RegisterTemplate();
    UIWindowTraining::RegisterTemplate();
    LayoutItemTraining::RegisterTemplate();
    UIWindowChallenge::RegisterTemplate();
    LayoutItemChallenge::RegisterTemplate();
    UIWindowChallengeAlarm::RegisterTemplate();
    UIWindowCollection::RegisterTemplate();
    LayoutItemCollection::RegisterTemplate();
    UIWindowEquipment::RegisterTemplate();
    LayoutItemEquipment::RegisterTemplate();
    UIWindowLobbyHud::RegisterTemplate();
    UIWindowOption::RegisterTemplate();
    UIWindowLanguage::RegisterTemplate();
    UIWindowAbout::RegisterTemplate();
    UIWindowQuenvarold::RegisterTemplate();
    // the battle's windows and fade
    UIWindowControl::RegisterTemplate();
    UIWindowWorldMain::RegisterTemplate();
    UIChat::RegisterTemplate();
    // Besides its template the chat installs hooks, so both calls belong together.
    UIChat::InstallHooks();
    UIWindowGameHud::RegisterTemplate();
    UIFade::RegisterTemplate();
    RunWindows::RegisterTemplates();
    // A reference, so the assignments below change the hooks the world itself uses. Through them
    // WorldMain can drive the windows and the fade without naming their classes. They capture
    // nothing and so depend on no object's lifetime.
    WorldMain::Hooks& world = WorldMain::GetHooks();
    world.SetControl = [](bool enable) { UIWindowControl::SetEnable(enable); };
    // True fades out and false fades in, over the given number of seconds.
    world.Fade = [](bool out, float seconds) { UIFade::Set(out ? eFadeType::Out : eFadeType::In, seconds, "", nullptr); };
    world.ClearFade = [] { UIFade::Set(0.0f); };
    // The window is asked about only while the tutorial is enabled; otherwise the answer is false
    // at once.
    world.IsTutorialShown = [] { return TutorialManager::Enabled && UIWindowManager::IsShow<UIWindowTutorial>(); };
    // the battle's pooled texts and effects
    PlayEffect::RegisterTemplate();
    TM_TextEffect::RegisterTemplate();
    TextEffect::RegisterTemplate();
    // the pooled UI pieces of lists and the item-box popup
    UIItemAbility::RegisterTemplate();
    UIItemUnlockCollection::RegisterTemplate();
    UIPopupItemBox::RegisterTemplate();
    RegisterEffectTemplates();
    RegisterShotTemplates();
    // the character registry and the characters' props
    CharManager::RegisterTemplate();
    SpawnManager::RegisterTemplate();
    RegisterBattleHudTemplates();
    ObjectManager::RegisterTemplate();
    // the drops a kill scatters, and the manager's services the world reaches through hooks
    DropGold::RegisterTemplate();
    DropItemBox::RegisterTemplate();
    Cargo::RegisterTemplate();
    Dragon::RegisterTemplate();
    Parachute::RegisterTemplate();
    // Installs the object manager's callbacks, separately from its template; registering the
    // template alone would leave them unset.
    ObjectManager::InstallHooks();
    GameData::RegisterTemplate();
    MainChar::RegisterTemplate();
    // the stage's player is set up from its saved record, as every screen shows it
    CharManager::GetHooks().SetUpMainChar = [](BaseChar& main, const UserChar* saved) {
        // The hook receives a BaseChar, so the cast checks that it really is a MainChar. Any other
        // character, or a missing saved record, is left as it is, without an error.
        auto* player = dynamic_cast<MainChar*>(&main);
        if (player && saved) player->SetByData(*saved);
    };
    Shadow::RegisterTemplate();
    PlayLine::RegisterTemplate();
    PickCollider::RegisterTemplate();
    TargetManager::RegisterTemplate();
    TargetGround::RegisterTemplate();
    TargetRange::RegisterTemplate();
    TargetDialog::RegisterTemplate();
    ReloadDialog::RegisterTemplate();
    SPUseDialog::RegisterTemplate();
    CastingDialog::RegisterTemplate();
    TargetFinderDialog::RegisterTemplate();
    LvUpDialog::RegisterTemplate();
    BuffDialog::RegisterTemplate();
    DropItemDialog::RegisterTemplate();
    BoxDialog::RegisterTemplate();
    // This one is installed rather than registered as a template, like the hooks above.
    MainCharDialogs::Install();
    // Monsters, allies and bosses each register their behaviours as a set, so a new behaviour
    // belongs in its own family's Register and not in this list.
    MonsterBehaviours::Register();
    AllyBehaviours::Register();
    BossBehaviours::Register();
    BoxChar::RegisterTemplate();
    ObjectChar::RegisterTemplate();
    CharEffect::RegisterTemplates();
    WeatherEffects::RegisterTemplate();
    DayNightEffects::RegisterTemplate();
    RegisterDecorationTemplates();
    RegisterMapTemplates();
    RegisterPoolTemplates();
}

// The profile's refreshes of the screens that show it.
void RegisterProfileViews() {
    // One profile change refreshes both the lobby's and the battle's display. The profile does not
    // say which screen is open, so both are called each time.
    USER::SetHudRefresh([] {
        UIWindowLobbyHud::UpdateHud();
        UIWindowGameHud::UpdateHud();
    });
    USER::SetWornItemShown([](eItemType type) {
        // The callback can arrive while no lobby exists, for example during a battle. The check
        // keeps Inst from being used then, and the change is simply not shown there.
        if (LobbyManager::IsValid()) LobbyManager::Inst()->UpdateInventory(type);
    });
}

// Builds the intro scene from nothing: a camera and the object that runs the intro.
void BuildIntro() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag marks this camera as the scene's main one, so that it can be found by tag and not
    // only by name.
    eye->SetTag("MainCamera");
    // Set back along z, so that content around z = 0 lies at a distance of 10 from the camera and
    // not on top of it.
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Added after the camera, so the camera already exists when IntroMain is created.
    engine::GameObject::Create("IntroMain")->AddComponent<IntroMain>();
}

}  // namespace

// The entry point for start-up. Templates and callbacks go in before the scenes, so that by the
// time any scene can be asked for, what its builder may need is in place.
void Register() {
    RegisterTemplates();
    RegisterProfileViews();
    RegisterWithMain<LoadMain>("Load", "LoadMain");
    // Scenes with more than one object bring their own build function. It is passed uncalled and
    // runs when the scene is built.
    engine::SceneManager::RegisterScene("Intro", BuildIntro);
    engine::SceneManager::RegisterScene("Lobby", LobbyScene::Build);
    engine::SceneManager::RegisterScene("World", WorldMain::BuildScene);
    engine::SceneManager::RegisterScene(AnimTool::kScene, AnimTool::BuildScene);
    // The scene's name comes from the constant kLoading, while "Loading" is only the name of the
    // object made in it; changing one does not change the other.
    RegisterWithMain<LoadingMain>(kLoading, "Loading");
}

}  // namespace GameMap
