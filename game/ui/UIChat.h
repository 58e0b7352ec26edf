#pragma once
// UIChat: the broadcast's audience on the battle status window. It owns the run's LiveChat
// (the rules, on the run state through LiveChatHost), drives it once a frame and shows its
// lines and donations in the chat column (newest on top) and its viewer requests as cards
// in the request column, each a pooled UIItemChat.
//
// The fight reaches it through its singleton: the stage flow, the enemies, the player
// character and the item box call it through their hooks (InstallHooks, once at start-up;
// each hook does nothing while no chat exists), the run state's level-ups, chain kills and
// job choices through PlayDataHooks while the chat lives. Event kinds arrive by the names of
// eLiveCondition and eRequestType; an unknown name is logged once and ignored.

#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "world/LiveChat.h"
#include "world/LiveChatHost.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class UIItemChat;

class UIChat final : public Singleton<UIChat> {
public:
    engine::Ref<engine::RectTransform> NodeRequest;
    engine::Ref<engine::RectTransform> NodeChat;

    // ---- events from the fight ----
    void Play();
    void Add(eLiveCondition condition, std::string_view value);
    void Add(eLiveCondition condition, float min, float max);
    void AddLoop(eLiveCondition condition, std::function<bool()> endTest);
    void AddRequest(eLiveCondition condition, std::string_view value);
    void CountUpRequest(eRequestType type, std::string_view value, int add);
    void FailRequest(eRequestType type);
    int GetRequestCount(std::string_view requestID) const;
    void RemoveRequestCount(std::string_view requestID);

    // the run's rules (tests and the windows that read the counts); none before Awake
    LiveChat* Live() { return chat_.get(); }
    // the rows on screen, newest first
    const std::vector<engine::Ref<UIItemChat>>& ChatItems() const { return lines_; }
    const std::vector<engine::Ref<UIItemChat>>& RequestItems() const { return cards_; }

    // Sets the hooks of the stage flow, the enemies, the player character and the item box
    // to reach the chat (start-up, once).
    static void InstallHooks();
    // The chat on the status window's column node: its request cards stack from the top of
    // requests, its lines below them in lines, which takes the rest of the column's height.
    static UIChat* Build(engine::RectTransform& column, engine::RectTransform& requests, engine::RectTransform& lines);
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void Update() override;

private:
    // the rows brought in line with the chat's lines and cards; true when rows came or went
    bool SyncLines();
    bool SyncCards();
    static void Rebuild(engine::RectTransform* node);
    void Release(std::vector<engine::Ref<UIItemChat>>& rows);
    // the lines moved below the request cards
    void PlaceLines();

    LiveChatHost host_;
    std::unique_ptr<LiveChat> chat_;
    std::vector<engine::Ref<UIItemChat>> lines_;
    std::vector<engine::Ref<UIItemChat>> cards_;
};
