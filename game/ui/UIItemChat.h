#pragma once
// UIItemChat: one row of the live chat (a chatter's line or a donation) or one viewer-request
// card, taken from the stage pool under the template "UIItemChat". The chat's rules live in
// LiveChat; a row only shows what UIChat hands it: the sender's avatar and name with the line,
// a donation's reward box, a card's timer, progress bar, new-request flash and result box.
//
// A chatter's name is the text of "txt_" followed by the avatar's sprite name, so every avatar
// speaks under its own handle; an avatar without one shows the line alone.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "world/LiveChatRecords.h"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

class UIItemChat final : public engine::Behaviour {
public:
    enum class eState { None = 0, Request, RequestTimer };

    // the avatar sizes of a chatter's line, and of a donation or card
    static constexpr float kLineIcon = 33.0f;
    static constexpr float kCardIcon = 44.0f;
    // the new-request flash: ten legs of kFlashLeg seconds down to kFlashLow and back, then
    // a fade to nothing in kFlashOut seconds
    static constexpr int kFlashLegs = 10;
    static constexpr float kFlashLeg = 0.25f;
    static constexpr float kFlashLow = 0.3f;
    static constexpr float kFlashOut = 0.5f;

    engine::Ref<engine::RectTransform> MyRect;
    engine::Ref<engine::Image> Plate;
    engine::Ref<engine::Image> CharIcon;
    engine::Ref<engine::Label> Contents;
    engine::Ref<engine::RectTransform> RectRequest;
    engine::Ref<engine::Label> RequestTimer;
    engine::Ref<engine::Label> RequestCondition;
    engine::Ref<engine::Image> RequestProgressBar;
    engine::Ref<engine::Image> NewRequest;
    engine::Ref<engine::RectTransform> RectDone;
    engine::Ref<engine::Label> DoneValue;
    engine::Ref<engine::RectTransform> RectFail;
    engine::Ref<engine::Label> FailValue;
    eState State = eState::None;
    float RequestCount = 0.0f;
    bool IsProgressRequest = false;
    int Serial = 0;  // the chat's serial of the line or card shown

    // a chatter's line, its avatar at iconSize
    void Show(const ChatLine& line, float iconSize);
    // a donation: the line with its reward box
    void ShowDonation(const ChatLine& line);
    // an open card (counter or timer, by its state) with its progress and seconds left
    void ShowRequest(const ChatRequestCard& card, float progress, float secondsLeft);
    // a running card's progress and timer
    void UpdateRequest(float progress, float secondsLeft);
    // the card's result is in: the done box with its reward or the fail box, and the
    // result's line
    void ResultRequest(const ChatRequestCard& card);
    // the avatar, name and text of a line
    void SetContents(const ChatMsgData& line);
    // the flash's alpha t seconds after a card opened
    static float FlashAlpha(float t);
    // "{0}/{1}" of the truncated progress and the target, and the bar's fill
    static std::string ProgressText(float progress, float target);
    static float ProgressFill(float progress, float target);

    static void RegisterTemplate();

protected:
    void Update() override;

private:
    // every display starts from a blank row of this height
    void Reset(float height);

    float flashStart_ = -1.0f;  // game time the flash began; below 0: none
};
