/*
 * Brings the game from any earlier state to a fresh start and moves on to the intro. Awake clears
 * old data before it makes the tables, server clock and profile; Start then relies on those to
 * apply options and create the remaining managers. Systems that plug in through hooks take their
 * turn in the same fixed order.
 */
#include "core/LoadMain.h"

#include "characters/SpineManager.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/LoadMainHooks.h"
#include "core/ProjectLayers.h"
#include "core/UtilPlatform.h"
#include "data/DataManager.h"
#include "profile/CollectionManager.h"
#include "profile/Server.h"
#include "profile/SocialServiceManager.h"
#include "profile/SoundManager.h"
#include "profile/User.h"
#include "profile/VideoAdsHelper.h"
#include "screens/TutorialManager.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"

namespace {

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

LoadMainHooks& LoadMainHooks::Get() {
    static LoadMainHooks hooks;
    return hooks;
}

void LoadMain::Awake() {
    ProjectLayers::Define();
    // Must precede the Inst calls below, because it clears DataManager and User and would discard
    // fresh ones.
    ResetMain();
    DataManager::Inst();
    Server::Inst();
    User::Inst();
}

void LoadMain::ResetMain() {
    LoadMainHooks& hooks = LoadMainHooks::Get();
    Run(hooks.InitTweening);
    Run(hooks.ResetSpritePlatformData);
    // The caches are emptied here while their managers still exist; the managers themselves are
    // cleared further down.
    Run(hooks.UnloadAtlases);
    // The empty list names no collection to keep, unlike the background switch, which spares one.
    if (hooks.UnloadSpriteCollections) hooks.UnloadSpriteCollections({});
    SpineManager::UnloadAll();
    ObjectPool::ClearPool();
    User::Clear();
    DontDestroy<UIWindowManager>::Clear();
    Run(hooks.ClearAtlasManager);
    DataManager::Clear();
    Run(hooks.ClearSpriteCollectionManager);
    Util::ClearMemory();
}

void LoadMain::Start() {
    GameCtrl::UpdateSpec();
    InitMgr();
    TutorialManager::InitTutorial();
    // Comes last because the switch clears the windows through UIWindowManager, which InitMgr has
    // made.
    Loading<UIWindowLoadingMain>::NowLoading(eScene::Intro);
}

void LoadMain::InitMgr() {
    Run(LoadMainHooks::Get().CreateAtlasManager);
    UIWindowManager::Inst();
    SoundManager::Inst();
    VideoAdsHelper::Inst();
    SocialServiceManager::Inst();
    CollectionManager::Inst();
}
