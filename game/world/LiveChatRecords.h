#pragma once
// The entries the live chat keeps while a run is broadcast: queued lines and donations,
// armed repeating rows, requests waiting for their delay and the progress of open requests.
// Rows point into the loaded tables, which outlive the run; none of this is saved.

#include <algorithm>
#include <functional>
#include <string>

#include "data/ChatMsgData.h"
#include "data/EnumsLive.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MsgInfo.h"

// A queued message (or donation) of a chat row, shown once its start time has come.
struct LiveData {
    const LiveInfo* Data = nullptr;
    const MsgInfo* MsgData = nullptr;  // none: a donation without a message shows nothing
    float StartTime = 0.0f;
    bool IsDonation = false;

    bool CheckPlay(float now) const { return now >= StartTime; }
};

// An armed repeating row: every LoopTime seconds it rolls its chance, until OnEnd answers true.
struct LiveLoopData {
    const LiveInfo* Data = nullptr;
    float CheckTime = 0.0f;
    std::function<bool()> OnEnd;  // none: the loop never ends
    float LoopTime = 0.0f;

    bool IsEnd() const { return OnEnd && OnEnd(); }
};

// A viewer request waiting for its delay before its card opens.
struct LiveRequestData {
    const LiveRequestInfo* Data = nullptr;
    const MsgInfo* MsgData = nullptr;
    float StartTime = 0.0f;

    bool CheckPlay(float now) const { return now >= StartTime; }
};

// The progress of one open counted request.
struct LiveRequestCount {
    std::string ID;
    eRequestType Type{};
    std::string Value;
    int Cur = 0;
    int Max = 0;

    void CountUp(int add) { Cur = std::min(Cur + add, Max); }
};

// A line standing in the chat column, newest first: a chatter's line or a donation.
struct ChatLine {
    int Serial = 0;  // unique in its chat, so a window can tell a new line from one it shows
    ChatMsgData Msg;
    bool IsDonation = false;
    std::string Reward;  // a donation's reward text; empty for none
    float DespawnTime = 0.0f;
};

// A request card: open while IsProgressRequest, then showing its result until DespawnTime.
struct ChatRequestCard {
    enum class eState { None = 0, Request, RequestTimer };

    int Serial = 0;  // unique in its chat, as ChatLine's
    const LiveRequestInfo* RequestData = nullptr;
    ChatMsgData Msg;
    eState State = eState::None;
    float TimeLimit = 0.0f;  // game time the request ends at
    float RequestCount = 0.0f;
    bool IsProgressRequest = false;
    bool Succeeded = false;  // meaningful once the result is in (IsProgressRequest false)
    std::string Reward;      // the reward text of a met request
    float DespawnTime = 0.0f;  // 0 until the result is in
};
