#pragma once
// The simulated audience of a broadcast run. Game events call it with a condition and a
// value; it queues the lines of the chat rows that fire, grows the run's viewers and likes,
// pays donations and opens at most two viewer requests at a time, which the fight then
// counts up until they succeed or fail against their time. The battle window drives it
// once a frame with Update and draws Lines() and Cards(); the chat draws nothing itself.
//
// One chat lives for one run (stage changes keep it). Everything happens on the main thread
// in game time (Host::Now). Conversations continue from inside the chat, so a destroyed chat
// leaves no pending line behind.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/UserLiveCounter.h"
#include "world/LiveChatRecords.h"

class LiveChat {
public:
    static constexpr int MaxLines = 7;
    static constexpr float LineLife = 8.0f;
    static constexpr float CardLife = 8.0f;
    static constexpr int MaxRequests = 2;
    static constexpr int ViewerFloor = 50;

    // What the chat reads and changes outside itself: the clock, the profile and the run.
    class Host {
    public:
        virtual ~Host() = default;
        virtual float Now() const = 0;  // game time, seconds
        virtual int PlayCount() const = 0;  // the profile's total play count
        virtual UserLiveCounter& LifetimeCounter() = 0;  // the profile's fire counts, saved with it
        virtual int Viewer() const = 0;
        virtual void SetViewer(int viewer) = 0;
        virtual int Like() const = 0;
        virtual void SetLike(int like) = 0;
        virtual void AddDonation() = 0;  // the run's donation count
        virtual void AddRequest() = 0;   // the run's met requests
        // a toast text key and a sound id
        virtual void Announce(std::string_view notice, std::string_view sound) = 0;
    };

    explicit LiveChat(Host& host) : mHost(host) {}
    LiveChat(const LiveChat&) = delete;
    LiveChat& operator=(const LiveChat&) = delete;

    // ---- events from the fight ----
    // the start of the broadcast: the GameStart rows, then the Loop rows armed for the run
    void Play();
    // rows of the condition with exactly this value
    void Add(eLiveCondition condition, std::string_view value);
    // rows of the condition whose value, read as a number, lies in [min, max]
    void Add(eLiveCondition condition, float min, float max);
    // rows of the condition armed to repeat at their period until endTest answers true
    void AddLoop(eLiveCondition condition, std::function<bool()> endTest);
    // offers viewer requests for the event (an empty value matches every row of the condition)
    void AddRequest(eLiveCondition condition, std::string_view value);
    // counts up every open counter of the type with this value ("0" matches every value)
    void CountUpRequest(eRequestType type, std::string_view value, int add);
    // fails every running request of the type
    void FailRequest(eRequestType type);
    int GetRequestCount(std::string_view requestID) const;
    void RemoveRequestCount(std::string_view requestID);

    // shows what has become due and runs the cards; once a frame
    void Update();

    // ---- what the window draws ----
    const std::deque<ChatLine>& Lines() const { return mLines; }  // newest first, at most MaxLines
    const std::vector<ChatRequestCard>& Cards() const { return mRequestItems; }  // newest first
    // a card's progress: its counter, or for a timer card the seconds it has lasted
    float Progress(const ChatRequestCard& card) const;
    // seconds left of a card's time; 0 once it is up
    float SecondsLeft(const ChatRequestCard& card) const;
    int PendingRequests() const { return static_cast<int>(mLiveRequestList.size()); }
    const UserLiveCounter& GameLiveCounter() const { return mGameLiveCounter; }

private:
    // a conversation's next line, due after its delay
    struct LineStep {
        const MsgInfo* Msg = nullptr;
        int Index = 0;
        float DueTime = 0.0f;
    };

    // The lifetime limit, the run limit and the cool-down of a row, in that order: a row the
    // cool-down drops has still used up its limits.
    bool PassLimits(const std::string& id, int limit, int gameLimit, float coolTime);
    void AddQueue(const LiveInfo& data);
    void QueueRequest(const LiveRequestInfo& data);
    void ShowLine(const MsgInfo& msg, int index);
    void AddDonation(const LiveData& entry);
    void OpenRequest(const LiveRequestData& entry);
    void ResultRequest(ChatRequestCard& card, bool success);
    void PushLine(ChatLine line);
    void UpdateCards();

    Host& mHost;
    UserLiveCounter mGameLiveCounter;
    std::unordered_map<std::string, float> mCoolTimeDic;
    std::vector<LiveData> mLiveList;
    std::vector<LiveLoopData> mLiveLoops;
    std::vector<LiveRequestData> mLiveRequestList;
    std::vector<ChatRequestCard> mRequestItems;
    std::vector<LiveRequestCount> mLiveRequestCounter;
    std::deque<ChatLine> mLines;
    int mSerial = 0;  // the last serial given to a line or card
    std::vector<LineStep> mLineSteps;
    // scratch lists for the entries due in a frame, kept to spare the allocations
    std::vector<LiveData> mDueLive;
    std::vector<LiveRequestData> mDueRequests;
    std::vector<LineStep> mDueSteps;
};
