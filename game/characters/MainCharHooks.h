#pragma once
// MainCharHooks: what the player character asks of the battle's windows, chat, stage flow
// and props, which come with their own systems (the live chat, the control and status
// windows, the stage flow, the object manager, the world-anchored gauges, the pickup trigger
// and the parachute). Each system sets its hook once when it is made; an unset hook does
// nothing (or gives the stated fallback), so the character works in scenes and tests
// without them.

#include <functional>
#include <string>
#include <vector>

#include "data/EnumsLive.h"
#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}
class MainChar;

struct MainCharHooks {
    // ---- live chat (UIChat) ----
    // a chat event with its values, as texts (UIChat::Add)
    std::function<void(eLiveCondition condition, const std::vector<std::string>& values)> ChatAdd;
    // the viewer request of that kind failed (UIChat::FailRequest)
    std::function<void(eRequestType request)> ChatFailRequest;
    // the viewer request of that kind and value counted up by count (UIChat::CountUpRequest)
    std::function<void(eRequestType request, const std::string& value, int count)> ChatCountUpRequest;

    // ---- windows and stage flow ----
    // the control window's reload, not forced (UIWindowControl::Reload(false)): it decides
    // whether to reload and calls Reload and EndReload on the character
    std::function<void(MainChar& c)> RequestReload;
    // the run ends (WorldMain::GameOver); called once the death clip has played
    std::function<void(MainChar& c)> GameOver;
    // the battle status window's health bar, when that window is open (UIWindowWorldMain::UpdateHP)
    std::function<void(MainChar& c)> UpdateHPBar;
    // a timed buff slot on the HUD; unset: UIItemBuff::Create
    std::function<void(const std::string& icon, float duration)> ShowBuff;
    // the bomber's fly-over towards pos (ObjectManager::SpawnBoomberDragon)
    std::function<void(const engine::Vector3& pos)> SpawnBomber;

    // ---- attached pieces ----
    // the reload gauge and SP gauge made for the character (LoadDialog) and given back
    // (DestoryAttached; called again when nothing is attached: must be harmless)
    std::function<void(MainChar& c)> LoadDialog;
    std::function<void(MainChar& c)> ReleaseDialog;
    // the reload gauge fills over reloadTime seconds (ReloadDialog::PlayReload) / stops
    std::function<void(MainChar& c, float reloadTime)> PlayReloadGauge;
    std::function<void(MainChar& c)> StopReloadGauge;
    // the SP gauge counts playTime down with the item's icon (SPUseDialog::Play); the
    // character times the item itself, the gauge only shows it
    std::function<void(MainChar& c, const std::string& icon, float playTime)> PlaySPGauge;
    // the pickup trigger that follows the character (PickCollider::Create)
    std::function<void(MainChar& c)> CreatePickCollider;
    // a parachute on the character for the drop-in (Parachute::Create), and its end
    // (Parachute::End); unset: the character drops without one
    std::function<engine::Transform*(MainChar& c)> CreateParachute;
    std::function<void(engine::Transform* parachute)> EndParachute;

    static MainCharHooks& Get();
    // every hook unset again (tests)
    static void Reset();
};
