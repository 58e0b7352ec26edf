/*
 * Carries fight events into a LiveChat and mirrors its state as pooled rows. The hooks and the
 * PlayDataHooks handlers call the forwarding methods, which pass events to chat_ and touch no row.
 * Update then advances chat_, compares its lines and cards with the rows on screen by Serial, and
 * spawns, refreshes or returns rows to match. The two nodes are laid out again when rows came or
 * went. Rows need the nodes that Build assigns, and events need the chat_ that OnAwake creates.
 */
#include "ui/UIChat.h"

#include <algorithm>
#include <string>

#include "characters/EnemyChar.h"
#include "characters/MainCharHooks.h"
#include "core/EnumUtil.h"
#include "core/ExtensionCells.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemChat.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/ObjectPool.h"
#include "world/PlayDataHooks.h"
#include "world/WorldMain.h"

namespace {

constexpr const char* kRow = "UIItemChat";

constexpr float kRowGap = 3.0f;
// between the request cards and the chat lines below them
constexpr float kColumnGap = 6.0f;

// Asked anew on each event, so the hooks hold no pointer to a chat that may be gone.
UIChat* Chat() { return UIChat::IsValid() ? UIChat::Inst() : nullptr; }

template <class E>
std::optional<E> Kind(std::string_view name) {
    // An empty result tells the caller to drop the event. The name is part of the log key, so two
    // unknown names each get their own warning.
    std::optional<E> kind = EnumFromName<E>(name);
    if (!kind) {
        engine::Log::Once(engine::LogLevel::Warning, "chat-kind:" + std::string(name),
                          "live chat: no event kind named '" + std::string(name) + "'");
    }
    return kind;
}

void ChatAdd(std::string_view kind, std::string_view value) {
    // The chat is checked before the name, so an unknown name goes unlogged while no chat exists.
    UIChat* chat = Chat();
    if (!chat) return;
    if (const auto condition = Kind<eLiveCondition>(kind)) chat->Add(*condition, value);
}

void ChatAddRequest(std::string_view kind, std::string_view value) {
    UIChat* chat = Chat();
    if (!chat) return;
    if (const auto condition = Kind<eLiveCondition>(kind)) chat->AddRequest(*condition, value);
}

}  // namespace

// ---- events ----

void UIChat::Play() {
    // chat_ exists from OnAwake to OnDestroyed; outside that span this and the other forwards do
    // nothing, and GetRequestCount gives 0.
    if (chat_) chat_->Play();
}

void UIChat::Add(eLiveCondition condition, std::string_view value) {
    if (chat_) chat_->Add(condition, value);
}

void UIChat::Add(eLiveCondition condition, float min, float max) {
    if (chat_) chat_->Add(condition, min, max);
}

void UIChat::AddLoop(eLiveCondition condition, std::function<bool()> endTest) {
    if (chat_) chat_->AddLoop(condition, std::move(endTest));
}

void UIChat::AddRequest(eLiveCondition condition, std::string_view value) {
    if (chat_) chat_->AddRequest(condition, value);
}

void UIChat::CountUpRequest(eRequestType type, std::string_view value, int add) {
    if (chat_) chat_->CountUpRequest(type, value, add);
}

void UIChat::FailRequest(eRequestType type) {
    if (chat_) chat_->FailRequest(type);
}

int UIChat::GetRequestCount(std::string_view requestID) const { return chat_ ? chat_->GetRequestCount(requestID) : 0; }

void UIChat::RemoveRequestCount(std::string_view requestID) {
    if (chat_) chat_->RemoveRequestCount(requestID);
}

// ---- life ----

void UIChat::OnAwake() {
    chat_ = std::make_unique<LiveChat>(host_);
    lines_.reserve(LiveChat::MaxLines);
    cards_.reserve(LiveChat::MaxRequests);
    // The handlers capture this, so they are added with this as owner, the key OnDestroyed uses to
    // remove them. Reaching level 5 sends LevelUp with "1", SPLevelUp with "5" both as chat and as
    // request, and raises the Lv count by 1.
    PlayDataHooks::LevelUp.Add(this, [this](int, int newLevel) {
        const std::string level = std::to_string(newLevel);
        Add(eLiveCondition::LevelUp, "1");
        Add(eLiveCondition::SPLevelUp, level);
        AddRequest(eLiveCondition::SPLevelUp, level);
        CountUpRequest(eRequestType::Lv, level, 1);
    });
    PlayDataHooks::ChainKill.Add(this, [this](int count, bool, bool) {
        // The chain length travels as the value, while the count rises by 1 per event whatever the
        // length.
        const std::string chain = std::to_string(count);
        Add(eLiveCondition::KillChain, chain);
        CountUpRequest(eRequestType::KillChain, chain, 1);
    });
    PlayDataHooks::JobUpgraded.Add(this, [this](const std::string&) { Add(eLiveCondition::UpgradeJob, "ALL"); });
}

void UIChat::OnDestroyed() {
    // The handlers go first, so no run-state event reaches a chat that is being taken apart; the
    // base class is told last.
    PlayDataHooks::RemoveOwner(this);
    Release(lines_);
    Release(cards_);
    chat_.reset();
    Singleton::OnDestroyed();
}

// Rows destroyed with the chat (its window closing for good) cannot move back to the pool;
// they end with it and the pool grows again when needed.
void UIChat::Release(std::vector<engine::Ref<UIItemChat>>& rows) {
    for (const engine::Ref<UIItemChat>& row : rows) {
        if (row && engine::ObjectRegistry::Get().CanMove(row->gameObject())) ObjectPool::Despawn(row->transform());
    }
    rows.clear();
}

void UIChat::Update() {
    if (!chat_) return;
    // Runs before the syncs so the rows reflect this frame's state. Each sync gets its own
    // variable because joining the calls with || would skip the cards whenever lines changed.
    chat_->Update();
    const bool lines = SyncLines();
    const bool cards = SyncCards();
    // A row back from the pool may take the place of one just given back, which a group's
    // own change test cannot tell apart: both groups are laid out again whenever rows changed.
    if (cards) {
        // The cards' height decides where the lines start and how tall their node is, so a card
        // change places the lines again and rebuilds both nodes.
        PlaceLines();
        Rebuild(NodeRequest.get());
    }
    if (lines || cards) Rebuild(NodeChat.get());
}

void UIChat::Rebuild(engine::RectTransform* node) {
    if (auto* group = node ? node->gameObject()->GetComponent<engine::LayoutGroup>() : nullptr) group->Rebuild();
}

// Serials only grow, and both lists hold the newest first: a line or card with a serial above
// the newest row's is new, and goes on top in the order it came.
bool UIChat::SyncLines() {
    const auto& live = chat_->Lines();
    const std::size_t before = lines_.size();
    // Drops rows that were destroyed elsewhere or whose serial has left the chat. Every row that
    // remains is valid, which the front() read below relies on.
    std::erase_if(lines_, [&live](const engine::Ref<UIItemChat>& row) {
        if (!row) return true;
        const bool kept = std::any_of(live.begin(), live.end(), [&row](const ChatLine& l) { return l.Serial == row->Serial; });
        if (!kept) ObjectPool::Despawn(row->transform());
        return !kept;
    });
    bool changed = lines_.size() != before;
    const int newest = lines_.empty() ? 0 : lines_.front()->Serial;
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        if (it->Serial <= newest || !NodeChat) continue;
        auto* row = ObjectPool::Spawn<UIItemChat>(kRow, NodeChat->transform());
        // Stops instead of skipping: a newer row shown past the failed one would raise newest
        // above its serial, and it would never appear. This way the next Update tries it again.
        if (!row) break;
        changed = true;
        if (it->IsDonation) {
            row->ShowDonation(*it);
        } else {
            row->Show(*it, UIItemChat::kLineIcon);
        }
        // First sibling and front of lines_ go together, so the vector keeps the on-screen order
        // and front() stays the newest.
        row->transform()->SetAsFirstSibling();
        lines_.insert(lines_.begin(), engine::Ref<UIItemChat>(row));
    }
    return changed;
}

bool UIChat::SyncCards() {
    const auto& live = chat_->Cards();
    const std::size_t before = cards_.size();
    std::erase_if(cards_, [&live](const engine::Ref<UIItemChat>& row) {
        if (!row) return true;
        const bool kept =
            std::any_of(live.begin(), live.end(), [&row](const ChatRequestCard& c) { return c.Serial == row->Serial; });
        if (!kept) ObjectPool::Despawn(row->transform());
        return !kept;
    });
    bool changed = cards_.size() != before;
    const int newest = cards_.empty() ? 0 : cards_.front()->Serial;
    for (const ChatRequestCard& card : live) {
        // Cards already known are refreshed in place, which does not count as a change. A running
        // card gets its progress and time; a finished one gets its result while its row is still
        // marked as in progress.
        if (card.Serial <= newest) {
            const auto row = std::find_if(cards_.begin(), cards_.end(),
                                          [&card](const engine::Ref<UIItemChat>& r) { return r->Serial == card.Serial; });
            if (row == cards_.end()) continue;
            if (card.IsProgressRequest) {
                (*row)->UpdateRequest(chat_->Progress(card), chat_->SecondsLeft(card));
            } else if ((*row)->IsProgressRequest) {
                (*row)->ResultRequest(card);
            }
        }
    }
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        if (it->Serial <= newest || !NodeRequest) continue;
        auto* row = ObjectPool::Spawn<UIItemChat>(kRow, NodeRequest->transform());
        if (!row) break;
        changed = true;
        row->ShowRequest(*it, chat_->Progress(*it), chat_->SecondsLeft(*it));
        // A card may have ended before it first got a row; it is filled as a request, then given
        // its result at once.
        if (!it->IsProgressRequest) row->ResultRequest(*it);
        row->transform()->SetAsFirstSibling();
        cards_.insert(cards_.begin(), engine::Ref<UIItemChat>(row));
    }
    return changed;
}

// ---- wiring ----

void UIChat::InstallHooks() {
    // The hooks capture nothing and look the chat up per call, so they can be set before a chat
    // exists and serve later ones too.
    WorldMain::Hooks& world = WorldMain::GetHooks();
    world.ChatPlay = [] {
        if (UIChat* chat = Chat()) chat->Play();
    };
    world.ChatAdd = ChatAdd;
    world.ChatAddRequest = ChatAddRequest;

    EnemyChar::Hooks& enemy = EnemyChar::GetHooks();
    enemy.ChatAdd = ChatAdd;
    enemy.ChatAddRange = [](std::string_view kind, float after, float before) {
        UIChat* chat = Chat();
        if (!chat) return;
        if (const auto condition = Kind<eLiveCondition>(kind)) chat->Add(*condition, after, before);
    };
    enemy.ChatAddLoop = [](std::string_view kind, std::function<bool()> ended) {
        UIChat* chat = Chat();
        if (!chat) return;
        if (const auto condition = Kind<eLiveCondition>(kind)) chat->AddLoop(*condition, std::move(ended));
    };
    enemy.ChatAddRequest = ChatAddRequest;
    enemy.ChatCountUpRequest = [](std::string_view kind, std::string_view value, int count) {
        UIChat* chat = Chat();
        if (!chat) return;
        if (const auto type = Kind<eRequestType>(kind)) chat->CountUpRequest(*type, value, count);
    };

    MainCharHooks& main = MainCharHooks::Get();
    // one value is the exact form; two are the range [first, second]
    main.ChatAdd = [](eLiveCondition condition, const std::vector<std::string>& values) {
        UIChat* chat = Chat();
        // Both forms below need at least one entry; entries past the second are ignored.
        if (!chat || values.empty()) return;
        if (values.size() == 1) {
            chat->Add(condition, values.front());
        } else {
            chat->Add(condition, Extension::ToSingle(values[0]), Extension::ToSingle(values[1]));
        }
    };
    main.ChatFailRequest = [](eRequestType type) {
        if (UIChat* chat = Chat()) chat->FailRequest(type);
    };
    main.ChatCountUpRequest = [](eRequestType type, const std::string& value, int count) {
        if (UIChat* chat = Chat()) chat->CountUpRequest(type, value, count);
    };

    UIPopupItemBoxHooks::GradeItem = [](const std::string& grade) {
        if (UIChat* chat = Chat()) chat->Add(eLiveCondition::GradeItem, grade);
    };
}

// ---- the template ----

void UIChat::PlaceLines() {
    if (!NodeRequest || !NodeChat) return;
    const auto* column = gameObject()->GetComponent<engine::RectTransform>();
    const float height = column ? column->rect().height : 0.0f;
    float top = 0.0f;
    // The group's preferred size is used because Update calls this before rebuilding the nodes.
    // Cards 120 high give a top of 126 with the gap, so in a column 600 high the lines start 126
    // down and get 474. Without cards the gap goes too.
    if (auto* group = NodeRequest->gameObject()->GetComponent<engine::LayoutGroup>(); group && !cards_.empty()) {
        top = group->PreferredSize().y + kColumnGap;
    }
    NodeRequest->SetSizeDelta({NodeRequest->sizeDelta().x, top});
    NodeChat->SetAnchoredPosition({NodeChat->anchoredPosition().x, -top});
    // Cards taller than the column leave the lines a height of 0, not a negative one.
    NodeChat->SetSizeDelta({NodeChat->sizeDelta().x, std::max(0.0f, height - top)});
}

UIChat* UIChat::Build(engine::RectTransform& column, engine::RectTransform& requests, engine::RectTransform& lines) {
    auto* chat = column.gameObject()->AddComponent<UIChat>();
    // The nodes are assigned only after AddComponent returns, so OnAwake must not use them.
    chat->NodeRequest = &requests;
    chat->NodeChat = &lines;
    for (engine::RectTransform* node : {&requests, &lines}) {
        auto* group = node->gameObject()->AddComponent<engine::LayoutGroup>();
        group->SetKind(engine::LayoutGroup::Kind::Vertical);
        group->SetSpacing({kRowGap, kRowGap});
        group->SetChildForceExpand(true, false);
    }
    // the lines clip their oldest rows rather than reach below the column
    lines.gameObject()->AddComponent<engine::RectMask2D>();
    // Gives the lines the whole column height, as there are no cards yet.
    chat->PlaceLines();
    return chat;
}

void UIChat::RegisterTemplate() { UIItemChat::RegisterTemplate(); }
