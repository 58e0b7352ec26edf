#pragma once
// The live chat's host in a run: the game clock, the profile's play count and lifetime
// counts, the run state's viewers, likes, donations and met requests, and the toast and
// sound of each announcement. Every call goes through PlayData::Inst, so the host never
// reaches a run state that has gone.

#include "world/LiveChat.h"

class LiveChatHost final : public LiveChat::Host {
public:
    float Now() const override;
    int PlayCount() const override;
    UserLiveCounter& LifetimeCounter() override;
    int Viewer() const override;
    void SetViewer(int viewer) override;
    int Like() const override;
    void SetLike(int like) override;
    void AddDonation() override;
    void AddRequest() override;
    void Announce(std::string_view notice, std::string_view sound) override;
};
