/*
 * Places the roster and the worn pet and dragon, and keeps track of the one selected character.
 * OnStart sets up the scene; after that a tap comes in through TouchCtrl and ends in SelectChar,
 * which walks the characters and updates the hub and the lights. SelectedChar is the state the
 * rest depends on: RunChar sends that character off, and SelectedCharID reports it.
 */
#include "screens/LobbyManager.h"

#include "core/UtilResources.h"
#include "data/MONSTER_INFO.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "profile/USER.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyPet.h"
#include "screens/UIWindowLobbyMain.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"

std::optional<std::string> LobbyManager::SelectedCharID() const {
    if (!SelectedChar) return std::nullopt;
    return SelectedChar->UserCharData.CharID;
}

void LobbyManager::OnStart() {
    // Ends the screen loops of an earlier start, so that no screen list is driven by two at once.
    StopAllCoroutines();
    StartCoroutine(_ScreenPlay(&ScreenBoard));
    StartCoroutine(_ScreenPlay(&ScreenPC));
    InitTouch();
    LoadChars();
    UpdateDragon();
    UpdatePet();
    SetLight(false);
}

engine::Routine LobbyManager::_ScreenPlay(std::vector<engine::Ref<engine::GameObject>>* screens) {
    if (screens->empty()) co_return;
    for (;;) {
        for (const engine::Ref<engine::GameObject>& screen : *screens) Util::SetActive(screen, false);
        // The upper bound has to be exclusive, since pick is an index: three screens give 0, 1 or
        // 2. By the same rule the wait below is 5 to 9 s.
        const int pick = engine::Random::Range(0, static_cast<int>(screens->size()));
        Util::SetActive((*screens)[static_cast<std::size_t>(pick)], true);
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(5, 10))};
    }
}

void LobbyManager::InitTouch() {
    if (!TouchCtrl) return;
    const engine::Ref<LobbyManager> self(this);
    TouchCtrl->Init("lobby_char", [self](const std::vector<engine::Transform*>* tapped) {
        if (!self) return;
        LobbyChar* target = nullptr;
        // A tap that hits no character leaves target null, which SelectChar takes as a deselect.
        if (tapped && !tapped->empty()) target = tapped->front()->GetComponent<LobbyChar>();
        self->SelectChar(target);
    });
}

void LobbyManager::LoadChars() {
    const std::vector<UserChar>& records = USER::Data().CharList;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Records and slots are matched by index, so the first record without a slot ends the
        // placing, even if later slots are filled.
        if (i >= Slots.size() || !Slots[i]) {
            engine::Log::Once(engine::LogLevel::Warning, "lobby-slots",
                              "the lobby has " + std::to_string(Slots.size()) + " slots for " +
                                  std::to_string(records.size()) + " characters; the rest are not placed");
            break;
        }
        LobbyChar* c = ObjectPool::Spawn<LobbyChar>(Slots[i]->position(), ObjectNode.get(), false);
        if (!c) continue;
        c->SetByData(records[i]);
        c->SetScale(2.0f);
        CharList.emplace_back(c);
    }
}

void LobbyManager::SelectChar(LobbyChar* c) {
    // A second tap on the selected character, or an empty tap with nobody selected, must not
    // restart the walk.
    if (c == SelectedChar.get()) return;
    // The former character walks home while the new one steps out; neither waits for the other.
    if (SelectedChar) SelectedChar->PlaySelect(false);
    if (c) c->PlaySelect(true);
    SelectedChar = c;
    if (UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>()) hub->OpenAreaChar(c != nullptr);
    SetLight(c != nullptr);
}

void LobbyManager::SetSelectChar(const std::string& charID) {
    if (SelectedChar && SelectedChar->UserCharData.CharID == charID) return;
    if (SelectedChar) SelectedChar->SetSelect(false);
    // Cleared before the search, so an id that is not in the lobby leaves nobody selected. The hub
    // panel and the lights are left to the caller.
    SelectedChar = nullptr;
    for (const engine::Ref<LobbyChar>& c : CharList) {
        if (c && c->UserCharData.CharID == charID) {
            SelectedChar = c;
            break;
        }
    }
    if (SelectedChar) SelectedChar->SetSelect(true);
}

void LobbyManager::RunChar(Callback callback) {
    // Without a selection or an exit point the callback is dropped, so a caller must not count on
    // it.
    if (!SelectedChar || !ToRun) return;
    SelectedChar->PlayRun(ToRun->position(), std::move(callback));
}

void LobbyManager::UpdateInventory(eItemType itemType) {
    if (itemType == eItemType::Pet) UpdatePet();
    if (itemType == eItemType::Dragon) UpdateDragon();
}

void LobbyManager::UpdateLobbyCharSkin() {
    for (const engine::Ref<LobbyChar>& c : CharList) {
        if (c) c->UpdateSkin();
    }
}

void LobbyManager::UpdateWorn(engine::Ref<LobbyPet>& shown, eItemType type, const engine::Ref<engine::Transform>& point) {
    // shown refers to the Dragon or Pet member itself. The old one goes before the item is
    // checked, so taking an item off leaves its point empty.
    if (shown) shown->Remove();
    shown = nullptr;
    const UserItem* item = USER::Inventory().GetEquiped(type, "ALL");
    if (!item || !MONSTER_INFO::Valid(item->Id) || !point) return;
    LobbyPet* pet = ObjectPool::Spawn<LobbyPet>(point->position(), ObjectNode.get(), false);
    if (!pet) return;
    shown = pet;
    pet->SetByData(*item);
    pet->SetScale(1.5f);
}

void LobbyManager::UpdateDragon() { UpdateWorn(Dragon, eItemType::Dragon, PointDragon); }

void LobbyManager::UpdatePet() { UpdateWorn(Pet, eItemType::Pet, PointPet); }

void LobbyManager::SetLight(bool green) {
    for (const engine::Ref<engine::GameObject>& light : LightGreen) Util::SetActive(light, green);
    for (const engine::Ref<engine::GameObject>& light : LightRed) Util::SetActive(light, !green);
}

void LobbyManager::ForceLeoRun() { StartCoroutine(_ForceLeoRun()); }

engine::Routine LobbyManager::_ForceLeoRun() {
    SetLight(true);
    if (!CharList.empty() && CharList.front()) {
        // Sets the selection directly and not through SelectChar, so the hub's character panel is
        // not opened.
        SelectedChar = CharList.front();
        SelectedChar->PlaySelect(true);
    }
    // The select step takes 0.5 s, 1 unit at speed 2, so the character has arrived before OnPlay
    // is called.
    co_await engine::WaitForSeconds{1.0f};
    if (UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>()) hub->OnPlay();
}
