#pragma once
// LobbyManager: the lobby scene's manager. At its start it builds the diorama: the screen
// loops, the touch picker, a lobby character in the slot of each of the profile's
// character records, the equipped dragon and pet, and the red lights. A tap selects a
// character (the hub opens its character panel and the lights turn green), a tap on the
// ground deselects; Play runs the selected character off to the exit.
//
// Only records that have a slot are placed: the lobby logs once the records beyond its
// Slots and leaves them out.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/TouchCtrl.h"
#include "data/EnumsItem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"

class LobbyChar;
class LobbyPet;

class LobbyManager final : public Singleton<LobbyManager> {
public:
    using Callback = std::function<void()>;

    // set on the scene
    engine::Ref<engine::Transform> ObjectNode;
    std::vector<engine::Ref<engine::GameObject>> ScreenBoard;
    std::vector<engine::Ref<engine::GameObject>> ScreenPC;
    std::vector<engine::Ref<engine::GameObject>> LightGreen;
    std::vector<engine::Ref<engine::GameObject>> LightRed;
    engine::Ref<engine::Transform> PointShop, PointCollection, PointEquipment, PointTraining, PointChallenge, PointRanking,
        PointSelectYourChar;
    engine::Ref<engine::Transform> PointDragon, PointPet;
    engine::Ref<engine::Transform> ToRun;
    std::vector<engine::Ref<engine::Transform>> Slots;
    engine::Ref<::TouchCtrl> TouchCtrl;

    std::vector<engine::Ref<LobbyChar>> CharList;
    engine::Ref<LobbyChar> SelectedChar;
    engine::Ref<LobbyPet> Dragon;
    engine::Ref<LobbyPet> Pet;

    // the selected character's id, none when nothing is selected
    std::optional<std::string> SelectedCharID() const;

    void SelectChar(LobbyChar* c);
    void SetSelectChar(const std::string& charID);
    // The selected character's exit run, then the callback (never called without one).
    void RunChar(Callback callback);
    void UpdateInventory(eItemType itemType);
    void UpdateLobbyCharSkin();
    void UpdateDragon();
    void UpdatePet();
    void SetLight(bool green);
    void InitTouch();
    void LoadChars();
    void ForceLeoRun();

protected:
    void OnStart() override;

private:
    engine::Routine _ScreenPlay(std::vector<engine::Ref<engine::GameObject>>* screens);
    engine::Routine _ForceLeoRun();
    void UpdateWorn(engine::Ref<LobbyPet>& shown, eItemType type, const engine::Ref<engine::Transform>& point);
};
