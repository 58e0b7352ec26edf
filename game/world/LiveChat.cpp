/*
 * Runs the simulated chat of a broadcast: chat lines, donations, viewer and like counts, and timed
 * requests shown as cards. Game events look up table rows, which pass their limits and wait in
 * lists with a due time. Update moves whatever is due onto the screen lists, fires the repeating
 * rows and then judges the open cards. Request counters link the two sides, as events count them
 * up and UpdateCards compares them with the goal. Time, viewers, totals and announcements go
 * through mHost.
 */
#include "world/LiveChat.h"

#include <algorithm>
#include <utility>

#include "core/ExtensionCells.h"
#include "core/UtilRandom.h"
#include "data/LIVEREQUEST_INFO.h"
#include "data/LIVE_INFO.h"
#include "data/MSG_INFO.h"

namespace {

// A message id of "0" or nothing names no message.
bool HasMsg(const std::string& msgID) {
    return !msgID.empty() && msgID != "0";
}

// Moves the entries that are due out of `list` into `due` (cleared first), keeping the
// order of both; callers then act on `due`, free to change `list` meanwhile.
template <class T, class IsDue>
void TakeDue(std::vector<T>& list, std::vector<T>& due, IsDue isDue) {
    // Kept entries are shifted forward over the gaps and the tail is erased in one go. With A, B,
    // C and only B due, due becomes B and list becomes A, C.
    due.clear();
    auto keep = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (isDue(*it)) {
            due.push_back(std::move(*it));
        } else {
            // Until the first entry is taken out, keep and it are the same element, and the test
            // avoids moving an entry onto itself.
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    list.erase(keep, list.end());
}

}  // namespace

// ---- events ----

void LiveChat::Play() {
    Add(eLiveCondition::GameStart, "1");
    AddLoop(eLiveCondition::Loop, {});
}

void LiveChat::Add(eLiveCondition condition, std::string_view value) {
    for (const LiveInfo* row : LIVE_INFO::Get(condition, value, mHost.PlayCount())) {
        AddQueue(*row);
    }
}

void LiveChat::Add(eLiveCondition condition, float min, float max) {
    for (const LiveInfo* row : LIVE_INFO::Get(condition, min, max, mHost.PlayCount())) {
        AddQueue(*row);
    }
}

void LiveChat::AddLoop(eLiveCondition condition, std::function<bool()> endTest) {
    const float now = mHost.Now();
    for (const LiveInfo* row : LIVE_INFO::Get(condition, mHost.PlayCount())) {
        // The condition value is the period in seconds of the host clock, and the first firing
        // comes one full period after the call: a period of 30 added at 10 is first checked at 40.
        const float period = Extension::ToSingle(row->LiveConditionValue());
        mLiveLoops.push_back(LiveLoopData{row, now + period, endTest, period});
    }
}

void LiveChat::AddRequest(eLiveCondition condition, std::string_view value) {
    // Waiting requests and cards on screen share one allowance, and a finished card takes up its
    // place until it despawns. Each pick below queues at most one request, so counting once is
    // enough.
    const int free = MaxRequests - static_cast<int>(mRequestItems.size()) - static_cast<int>(mLiveRequestList.size());
    if (free <= 0) return;
    std::vector<const LiveRequestInfo*> rows = LIVEREQUEST_INFO::Get(condition, value, mHost.PlayCount());
    const int picks = std::min(free, static_cast<int>(rows.size()));
    for (int i = 0; i < picks; ++i) {
        const int index = Util::RandRange(0, static_cast<int>(rows.size()) - 1);
        const LiveRequestInfo* row = rows[static_cast<std::size_t>(index)];
        // Taking the picked row out keeps one call from choosing it twice. A pick that
        // QueueRequest refuses is not replaced by another.
        rows.erase(rows.begin() + index);
        QueueRequest(*row);
    }
}

void LiveChat::CountUpRequest(eRequestType type, std::string_view value, int add) {
    for (LiveRequestCount& counter : mLiveRequestCounter) {
        // An event value of "0" counts for each counter of the type; otherwise the values must be
        // equal.
        if (counter.Type == type && (value == "0" || counter.Value == value)) {
            counter.CountUp(add);
        }
    }
}

// UpdateCards ends a timer card only as a success, so a NoDamage request fails through a call
// here.
void LiveChat::FailRequest(eRequestType type) {
    for (std::size_t i = 0; i < mRequestItems.size(); ++i) {
        ChatRequestCard& card = mRequestItems[i];
        if (card.IsProgressRequest && card.RequestData && card.RequestData->RequestType == type) {
            ResultRequest(card, false);
        }
    }
}

int LiveChat::GetRequestCount(std::string_view requestID) const {
    for (const LiveRequestCount& counter : mLiveRequestCounter) {
        if (counter.ID == requestID) return counter.Cur;
    }
    return 0;
}

void LiveChat::RemoveRequestCount(std::string_view requestID) {
    std::erase_if(mLiveRequestCounter, [&](const LiveRequestCount& c) { return c.ID == requestID; });
}

// ---- the frame ----

void LiveChat::Update() {
    const float now = mHost.Now();
    std::erase_if(mLines, [now](const ChatLine& line) { return now >= line.DespawnTime; });

    // ShowLine may append the next step to mLineSteps, which is why the loop walks the separate
    // mDueSteps. A follow-up without delay therefore appears on the next Update.
    TakeDue(mLineSteps, mDueSteps, [now](const LineStep& s) { return now >= s.DueTime; });
    for (const LineStep& step : mDueSteps) {
        ShowLine(*step.Msg, step.Index);
    }

    TakeDue(mLiveList, mDueLive, [now](const LiveData& d) { return d.CheckPlay(now); });
    for (const LiveData& entry : mDueLive) {
        if (entry.IsDonation) {
            AddDonation(entry);
        } else if (entry.MsgData) {
            ShowLine(*entry.MsgData, 0);
        }
    }

    std::erase_if(mLiveLoops, [](const LiveLoopData& loop) { return loop.IsEnd(); });
    for (std::size_t i = 0; i < mLiveLoops.size(); ++i) {
        LiveLoopData& loop = mLiveLoops[i];
        if (now < loop.CheckTime) continue;
        // The next check counts from now, so a late frame fires once instead of catching up:
        // period 30, due at 40 but reached at 47, is next due at 77. It is set before the chance
        // roll, so a failed roll also waits a full period.
        loop.CheckTime = now + loop.LoopTime;
        const LiveInfo* row = loop.Data;
        if (Util::Rand(row->Chance, 1.0f)) AddQueue(*row);
    }

    TakeDue(mLiveRequestList, mDueRequests, [now](const LiveRequestData& d) { return d.CheckPlay(now); });
    for (const LiveRequestData& entry : mDueRequests) {
        OpenRequest(entry);
    }

    UpdateCards();
}

void LiveChat::UpdateCards() {
    const float now = mHost.Now();
    for (std::size_t i = 0; i < mRequestItems.size(); ++i) {
        ChatRequestCard& card = mRequestItems[i];
        if (card.State == ChatRequestCard::eState::Request) {
            // The goal is tested before the time limit, so a request completed in the same update
            // as its deadline succeeds.
            if (Progress(card) >= card.RequestCount) {
                ResultRequest(card, true);
            } else if (now >= card.TimeLimit) {
                ResultRequest(card, false);
            }
        } else if (card.State == ChatRequestCard::eState::RequestTimer && now >= card.TimeLimit) {
            ResultRequest(card, true);
        }
    }
    std::erase_if(mRequestItems,
                  [now](const ChatRequestCard& card) { return card.DespawnTime > 0.0f && now >= card.DespawnTime; });
}

float LiveChat::Progress(const ChatRequestCard& card) const {
    if (card.State == ChatRequestCard::eState::RequestTimer) {
        // A timer card counts elapsed time: a RequestCount of 30 with 12 seconds left gives 18.
        return std::min(card.RequestCount, card.RequestCount - SecondsLeft(card));
    }
    return card.RequestData ? static_cast<float>(GetRequestCount(card.RequestData->LiveRequestID())) : 0.0f;
}

float LiveChat::SecondsLeft(const ChatRequestCard& card) const {
    return std::max(0.0f, card.TimeLimit - mHost.Now());
}

// ---- queueing ----

bool LiveChat::PassLimits(const std::string& id, int limit, int gameLimit, float coolTime) {
    UserLiveCounter& lifetime = mHost.LifetimeCounter();
    if (limit > 0) {
        if (lifetime.Get(id) >= limit) return false;
        lifetime.Add(id, 1);
    }
    if (gameLimit > 0) {
        if (mGameLiveCounter.Get(id) >= gameLimit) return false;
        mGameLiveCounter.Add(id, 1);
    }
    const float now = mHost.Now();
    const auto cool = mCoolTimeDic.find(id);
    // A cooldown of 20 started at 100 refuses until 120, and at exactly 120 the row passes again.
    if (cool != mCoolTimeDic.end() && cool->second > now) return false;
    mCoolTimeDic[id] = now + coolTime;
    return true;
}

void LiveChat::AddQueue(const LiveInfo& data) {
    if (!PassLimits(data.LiveID(), data.Limit(), data.GameLimit(), data.CoolTime)) return;

    const float now = mHost.Now();
    // A row that wins the donation roll queues the donation alone, without its ordinary chat
    // messages.
    if (Util::Rand(data.DonationChance, 1.0f)) {
        const std::string donationMsg = data.DonationMsgID();
        const MsgInfo* msg = HasMsg(donationMsg) ? MSG_INFO::GetRand(donationMsg) : nullptr;
        mLiveList.push_back(LiveData{&data, msg, now + LIVE_INFO::GetDelay(data), true});
    } else if (const std::string msgID = data.MsgID(); HasMsg(msgID)) {
        const int chatters = Util::RandRange(data.ChatUserMin(), data.ChatUserMax());
        std::vector<const MsgInfo*> rows = MSG_INFO::Get(msgID);
        // Each chatter gets a different message row, so 5 chatters with 3 rows give 3 entries.
        for (int i = 0; i < chatters && !rows.empty(); ++i) {
            const int index = Util::RandRange(0, static_cast<int>(rows.size()) - 1);
            const MsgInfo* msg = rows[static_cast<std::size_t>(index)];
            rows.erase(rows.begin() + index);
            mLiveList.push_back(LiveData{&data, msg, now + LIVE_INFO::GetDelay(data), false});
        }
    }

    const int oldViewer = mHost.Viewer();
    int viewer = oldViewer + Util::RandRange(data.ViewerMin(), data.ViewerMax());
    // once the broadcast has reached the floor it never falls below it again
    if (oldViewer >= ViewerFloor && viewer < ViewerFloor) viewer = ViewerFloor;
    mHost.SetViewer(viewer);
    mHost.SetLike(mHost.Like() + Util::RandRange(data.LikeMin(), data.LikeMax()));
    // Only a rise crosses thresholds: a row that fires on the count it leaves unchanged
    // would otherwise fire itself again without end.
    if (viewer > oldViewer) {
        // The new count is already stored, so rows fired from here, which come back through
        // AddQueue, build on it.
        Add(eLiveCondition::Viewer, static_cast<float>(oldViewer), static_cast<float>(viewer));
    }
}

void LiveChat::QueueRequest(const LiveRequestInfo& data) {
    if (!PassLimits(data.LiveRequestID(), data.Limit(), data.GameLimit(), data.CoolTime)) return;
    const std::string msgID = data.MsgID();
    if (!HasMsg(msgID)) return;
    const MsgInfo* msg = MSG_INFO::GetRand(msgID);
    // Refusing a missing message here lets OpenRequest dereference MsgData without a test.
    if (msg == nullptr) return;
    mLiveRequestList.push_back(LiveRequestData{&data, msg, mHost.Now() + LIVEREQUEST_INFO::GetDelay(data)});
}

// ---- showing ----

void LiveChat::PushLine(ChatLine line) {
    // The newest line sits at the front, so the oldest are dropped from the back to make room for
    // one more.
    while (static_cast<int>(mLines.size()) >= MaxLines) {
        mLines.pop_back();
    }
    line.Serial = ++mSerial;
    mLines.push_front(std::move(line));
}

void LiveChat::ShowLine(const MsgInfo& msg, int index) {
    std::optional<ChatMsgData> line = MSG_INFO::GetMsgData(msg, index);
    if (!line) return;
    const float now = mHost.Now();
    PushLine(ChatLine{0, std::move(*line), false, {}, now + LineLife});
    // Each line schedules its successor, and the chain ends at the first index without data. The
    // wait is the next line's own delay, with a negative one taken as zero.
    if (std::optional<ChatMsgData> next = MSG_INFO::GetMsgData(msg, index + 1)) {
        mLineSteps.push_back(LineStep{&msg, index + 1, now + std::max(next->Delay, 0.0f)});
    }
}

void LiveChat::AddDonation(const LiveData& entry) {
    if (entry.MsgData == nullptr) return;
    std::optional<ChatMsgData> line = MSG_INFO::GetMsgData(*entry.MsgData, 0);
    if (!line) return;
    const float now = mHost.Now();
    PushLine(ChatLine{0, std::move(*line), true, LIVE_INFO::RewardDonation(*entry.Data).value_or(""), now + LineLife});
    mHost.AddDonation();
    mHost.Announce("txt_received_donation", "LIVE_DONATION_SOUND");
}

void LiveChat::OpenRequest(const LiveRequestData& entry) {
    std::optional<ChatMsgData> line = MSG_INFO::GetMsgData(*entry.MsgData, 0);
    if (!line) return;
    const LiveRequestInfo& data = *entry.Data;
    ChatRequestCard card;
    card.Serial = ++mSerial;
    card.RequestData = &data;
    card.Msg = std::move(*line);
    // The clock starts when the card opens, not when the request was queued.
    card.TimeLimit = mHost.Now() + static_cast<float>(data.TimeLimit());
    card.RequestCount = static_cast<float>(data.RequestCount());
    card.IsProgressRequest = true;
    if (data.RequestType == eRequestType::NoDamage) {
        card.State = ChatRequestCard::eState::RequestTimer;
    } else {
        card.State = ChatRequestCard::eState::Request;
        // The counter starts at 0 here, so events from before the card opened do not count.
        // NoDamage needs none, as it is judged by time.
        mLiveRequestCounter.push_back(
            LiveRequestCount{data.LiveRequestID(), data.RequestType, data.RequestValue(), 0, data.RequestCount()});
    }
    mRequestItems.insert(mRequestItems.begin(), std::move(card));
    mHost.Announce("txt_received_mission", "LIVE_MISSION_START_SOUND");
}

void LiveChat::ResultRequest(ChatRequestCard& card, bool success) {
    // The first result is final. The flag is cleared before the host is called, so a repeated call
    // for the same card returns at once.
    if (!card.IsProgressRequest) return;
    card.IsProgressRequest = false;
    card.Succeeded = success;
    const LiveRequestInfo& data = *card.RequestData;
    const std::string id = data.LiveRequestID();
    if (success) {
        card.Reward = LIVEREQUEST_INFO::Reward(data).value_or("");
        mHost.AddRequest();
        mHost.Announce("txt_mission_success", "LIVE_MISSION_SUCCESS_SOUND");
    } else {
        mHost.Announce("txt_mission_fail", "LIVE_MISSION_FAIL_SOUND");
    }
    RemoveRequestCount(id);
    card.DespawnTime = mHost.Now() + CardLife;
    const std::string resultMsg = success ? data.SuccessMsgID() : data.FailMsgID();
    if (const MsgInfo* msg = HasMsg(resultMsg) ? MSG_INFO::GetRand(resultMsg) : nullptr) {
        // Without a result message the card keeps the text it was showing.
        if (std::optional<ChatMsgData> line = MSG_INFO::GetMsgData(*msg, 0)) card.Msg = std::move(*line);
    }
    // With this state UpdateCards no longer judges the card and only waits for its DespawnTime.
    card.State = ChatRequestCard::eState::None;
}
