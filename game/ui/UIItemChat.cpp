/*
 * Draws a chat line, a donation or a viewer-request card with one reusable row. Show, ShowDonation
 * and ShowRequest each begin with Reset, which hides the boxes of the previous use, and then lay
 * out the avatar and text for their own height. ShowRequest also starts the flash and opens the
 * card: while IsProgressRequest is set, UpdateRequest refreshes the count, bar and timer, until
 * ResultRequest swaps them for a result box. Update runs the flash on its own clock.
 * RegisterTemplate builds the parts that the other methods show, hide and move.
 */
#include "ui/UIItemChat.h"

#include <array>
#include <cmath>

#include "core/STRING.h"
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

namespace {

constexpr const char* kTemplate = "UIItemChat";

// the rows' heights; their width is the column's
constexpr float kLineHeight = 36.0f;
constexpr float kDonationHeight = 60.0f;
constexpr float kCardHeight = 66.0f;

const engine::Color kText(0.957f, 0.945f, 0.91f, 1.0f);
const engine::Color kLinePlate(0.106f, 0.122f, 0.18f, 0.62f);
const engine::Color kDonationPlate(0.42f, 0.27f, 0.06f, 0.9f);
const engine::Color kCardPlate(0.173f, 0.2f, 0.314f, 0.94f);
const engine::Color kBarBack(0.06f, 0.07f, 0.12f, 0.9f);
const engine::Color kBarFill(1.0f, 0.79f, 0.2f, 1.0f);
const engine::Color kTimerFill(0.25f, 0.84f, 1.0f, 1.0f);
const engine::Color kDone(0.184f, 0.604f, 0.27f, 1.0f);
const engine::Color kDonationBox(1.0f, 0.79f, 0.2f, 1.0f);
const engine::Color kFail(0.71f, 0.165f, 0.208f, 1.0f);
const engine::Color kFlash(1.0f, 0.93f, 0.6f, 0.0f);

// the chatters' name colours, as "[rrggbb]" tags of the rich text
constexpr std::array<const char*, 8> kNameColours = {"[ffc933]", "[3fd6ff]", "[ff6fb1]", "[5fd35a]",
                                                     "[ff8a2a]", "[b58cff]", "[7fb2ff]", "[f2c09a]"};

// Picks a colour by the 32-bit FNV-1a hash of the avatar name, so a chatter keeps the same colour
// on every row without a stored table. The name "a" hashes to 0xE40C292C, whose remainder by 8 is
// 4, giving the fifth colour. Changing the number or order of the colours reassigns the chatters.
const char* NameColour(std::string_view avatar) {
    unsigned hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended into the hash; the unsigned product
    // wraps by design.
    for (const char c : avatar) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return kNameColours[hash % kNameColours.size()];
}

// a child rectangle of size w x h at x from the row's left edge and y down from its top
engine::RectTransform* Place(engine::RectTransform* rect, float x, float y, float w, float h) {
    if (!rect) return nullptr;
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({w, h});
    // Anchored positions grow upwards, so a distance down from the top edge goes in negated.
    rect->SetAnchoredPosition({x, -y});
    return rect;
}

// a child rectangle across the row between the left and right insets, h high at y down from
// its top
engine::RectTransform* Span(engine::RectTransform* rect, float left, float right, float y, float h) {
    if (!rect) return nullptr;
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    // With the anchors stretched across the parent, the width is given as a difference from the
    // parent's: insets of 60 and 62 in a row 360 wide leave 238. The child therefore follows the
    // row when its width changes.
    rect->SetSizeDelta({-(left + right), h});
    rect->SetAnchoredPosition({left, -y});
    return rect;
}

engine::RectTransform* Child(engine::GameObject& parent, const char* name) {
    // The 10 x 10 size is provisional; Place or Span gives the child its real rectangle before it
    // is shown.
    return UIBuilder::Rect(parent, name, {0.0f, 1.0f}, {10.0f, 10.0f});
}

engine::RectTransform* RectOf(engine::Component* b) {
    // A null component gives a null rectangle, which Place and Span pass over, so callers need no
    // check of their own.
    return b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void SetActive(engine::Component* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

float Now() { return engine::Time::time(); }

}  // namespace

// ---- showing ----

void UIItemChat::Reset(float height) {
    // A pooled row may still show a card, a donation or a result, so the boxes are hidden here and
    // the caller turns on what it needs. The avatar, text and plate colour are left for the caller
    // to set.
    SetActive(RectRequest.get(), false);
    SetActive(RectDone.get(), false);
    SetActive(RectFail.get(), false);
    SetActive(RequestTimer.get(), false);
    if (NewRequest) {
        NewRequest->SetColor(kFlash);
        SetActive(NewRequest.get(), false);
    }
    State = eState::None;
    RequestCount = 0.0f;
    IsProgressRequest = false;
    flashStart_ = -1.0f;
    // The width is kept, because the column decides it.
    if (MyRect) MyRect->SetSizeDelta({MyRect->sizeDelta().x, height});
}

void UIItemChat::SetContents(const ChatMsgData& line) {
    UIBuilder::ShowSprite(CharIcon.get(), line.CharImage, false);
    std::string text = STRING::Get(line.StringID);
    if (!line.CharImage.empty()) {
        const std::string nameKey = "txt_" + line.CharImage;
        // A lookup that hands back the key itself counts as no name, and the line then stands
        // alone. Otherwise the name goes in front in its colour, with "[-]" ending the colour
        // before the line's text.
        if (std::string name = STRING::Get(nameKey); name != nameKey) {
            text = NameColour(line.CharImage) + name + "[-]  " + text;
        }
    }
    UIBuilder::SetText(Contents.get(), text);
}

void UIItemChat::Show(const ChatLine& line, float iconSize) {
    Serial = line.Serial;
    Reset(kLineHeight);
    if (Plate) Plate->SetColor(kLinePlate);
    // Centres the avatar vertically: at kLineIcon the gap above it is (36 - 33) / 2 = 1.5. The
    // text below starts 10 past the icon size, at 43.
    Place(RectOf(CharIcon.get()), 4.0f, (kLineHeight - iconSize) * 0.5f, iconSize, iconSize);
    Span(RectOf(Contents.get()), iconSize + 10.0f, 6.0f, 2.0f, kLineHeight - 4.0f);
    SetContents(line.Msg);
}

void UIItemChat::ShowDonation(const ChatLine& line) {
    Serial = line.Serial;
    Reset(kDonationHeight);
    if (Plate) Plate->SetColor(kDonationPlate);
    Place(RectOf(CharIcon.get()), 6.0f, (kDonationHeight - kCardIcon) * 0.5f, kCardIcon, kCardIcon);
    const float x = kCardIcon + 14.0f;
    Span(RectOf(Contents.get()), x, 6.0f, 3.0f, 28.0f);
    SetContents(line.Msg);
    if (RectDone) {
        // The donation's reward uses the same box as a card's success, so its place and both
        // colours are set on each use; ResultRequest sets its own. The box runs from 33 to 55
        // within the height of 60, under the text that ends at 31.
        Span(RectDone.get(), x, 8.0f, 33.0f, 22.0f);
        if (engine::Image* box = RectDone->gameObject()->GetComponent<engine::Image>()) box->SetColor(kDonationBox);
        if (DoneValue) DoneValue->SetColor({0.106f, 0.122f, 0.18f, 1.0f});
        UIBuilder::SetText(DoneValue.get(), line.Reward);
        // A donation without a reward text shows its line with no box under it.
        SetActive(RectDone.get(), !line.Reward.empty());
    }
}

void UIItemChat::ShowRequest(const ChatRequestCard& card, float progress, float secondsLeft) {
    Serial = card.Serial;
    Reset(kCardHeight);
    if (Plate) Plate->SetColor(kCardPlate);
    Place(RectOf(CharIcon.get()), 8.0f, (kCardHeight - kCardIcon) * 0.5f, kCardIcon, kCardIcon);
    const float x = kCardIcon + 16.0f;
    // The right inset of 62 keeps the text clear of the timer, which is 54 wide and sits 8 from
    // the right edge.
    Span(RectOf(Contents.get()), x, 62.0f, 4.0f, 32.0f);
    SetContents(card.Msg);
    SetActive(RequestTimer.get(), true);
    SetActive(RectRequest.get(), true);
    // A card state other than RequestTimer is shown as a plain request. The choice changes the
    // bar's colour; the seconds label is on for both.
    State = card.State == ChatRequestCard::eState::RequestTimer ? eState::RequestTimer : eState::Request;
    if (RequestProgressBar) RequestProgressBar->SetColor(State == eState::RequestTimer ? kTimerFill : kBarFill);
    RequestCount = card.RequestCount;
    // Reset has just cleared this flag, and UpdateRequest does nothing without it. It and
    // RequestCount must be set before the call below, or the card would open with the texts and
    // bar of an earlier use.
    IsProgressRequest = true;
    if (NewRequest) {
        SetActive(NewRequest.get(), true);
        flashStart_ = Now();
        NewRequest->SetColor({kFlash.r, kFlash.g, kFlash.b, FlashAlpha(0.0f)});
    }
    UpdateRequest(progress, secondsLeft);
}

void UIItemChat::UpdateRequest(float progress, float secondsLeft) {
    // Updates that arrive after the result, or for a row showing a plain line, are dropped here.
    if (!IsProgressRequest) return;
    UIBuilder::SetText(RequestCondition.get(), ProgressText(progress, RequestCount));
    if (RequestProgressBar) RequestProgressBar->SetFillAmount(ProgressFill(progress, RequestCount));
    UIBuilder::SetText(RequestTimer.get(), engine::Format("{0:F0}s", secondsLeft));
}

void UIItemChat::ResultRequest(const ChatRequestCard& card) {
    if (!IsProgressRequest) return;
    // Clearing the flag makes the result final: a second result or a late progress update returns
    // at once. The flash is not tied to it and runs on to its own end.
    IsProgressRequest = false;
    SetActive(RectRequest.get(), false);
    SetActive(RequestTimer.get(), false);
    engine::RectTransform* box = card.Succeeded ? RectDone.get() : RectFail.get();
    SetActive(box, true);
    if (card.Succeeded) {
        // The box is placed again because a donation may have moved it on an earlier use. The fail
        // box keeps the place the template gave it.
        Span(RectDone.get(), kCardIcon + 16.0f, 10.0f, 38.0f, 22.0f);
        if (engine::Image* plate = RectDone ? RectDone->gameObject()->GetComponent<engine::Image>() : nullptr) plate->SetColor(kDone);
        if (DoneValue) DoneValue->SetColor(kText);
        const std::string done = STRING::Get("txt_mission_success");
        UIBuilder::SetText(DoneValue.get(), card.Reward.empty() ? done : done + "  +" + card.Reward);
    } else {
        UIBuilder::SetText(FailValue.get(), STRING::Get("txt_mission_fail"));
    }
    SetContents(card.Msg);
    State = eState::None;
}

// ---- the flash and the progress ----

float UIItemChat::FlashAlpha(float t) {
    // A time before the start counts as full alpha. The ten legs of 0.25 take 2.5 seconds and the
    // fade 0.5 more, so 2.75 seconds gives 0.5.
    if (t < 0.0f) return 1.0f;
    const float legs = static_cast<float>(kFlashLegs) * kFlashLeg;
    if (t < legs) {
        const int leg = static_cast<int>(t / kFlashLeg);
        float p = (t - static_cast<float>(leg) * kFlashLeg) / kFlashLeg;
        // Odd legs run backwards, so the alpha climbs again without a jump. At 0.1 seconds p is
        // 0.4 and the alpha 0.72; at 0.35, in leg 1, p turns from 0.4 into 0.6 and the alpha is
        // 0.58.
        if (leg % 2 == 1) p = 1.0f - p;
        return engine::Mathf::Lerp(1.0f, kFlashLow, p);
    }
    // an even number of legs ends back at full alpha
    return engine::Mathf::Lerp(1.0f, 0.0f, (t - legs) / kFlashOut);
}

std::string UIItemChat::ProgressText(float progress, float target) {
    // Truncation keeps an unfinished unit from being counted: a progress of 9.9 towards 10 reads
    // "9/10".
    return engine::Format("{0}/{1}", static_cast<int>(std::trunc(progress)), static_cast<int>(std::trunc(target)));
}

float UIItemChat::ProgressFill(float progress, float target) {
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // targets, before the division.
    if (!(target > 0.0f)) return 0.0f;
    // The progress is truncated as in the text, so 7.9 of 10 fills 0.7 of the bar; going past the
    // target stays at a full bar.
    return engine::Mathf::Clamp01(std::trunc(progress) / target);
}

void UIItemChat::Update() {
    if (flashStart_ < 0.0f || !NewRequest) return;
    const float t = Now() - flashStart_;
    const float alpha = FlashAlpha(t);
    // The curve is scaled down so the card stays readable under the flash: an alpha of 0.72 is
    // drawn as 0.396.
    NewRequest->SetColor({kFlash.r, kFlash.g, kFlash.b, alpha * 0.55f});
    // After 3 seconds the start goes back below 0, which makes the following updates return at
    // once.
    if (t >= static_cast<float>(kFlashLegs) * kFlashLeg + kFlashOut) {
        flashStart_ = -1.0f;
        SetActive(NewRequest.get(), false);
    }
}

// ---- the template ----

void UIItemChat::RegisterTemplate() {
    // The lambda builds the row's parts on the root it is given. The avatar, text and done box get
    // their rectangles at each showing; the request, timer and fail boxes get theirs here.
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({360.0f, kLineHeight});
        auto* row = root.AddComponent<UIItemChat>();
        row->MyRect = rect;
        row->Plate = UIBuilder::AddImage(rect, UIArt::Panel, kLinePlate, true);
        row->Plate->SetRaycastTarget(false);

        row->CharIcon = UIBuilder::AddImage(Child(root, "CharIcon"), {}, engine::Color::white(), false);
        row->CharIcon->SetPreserveAspect(true);
        row->Contents = UIBuilder::AddLabel(Child(root, "Contents"), 17, kText, engine::TextAnchor::MiddleLeft);
        row->Contents->SetRichText(true);
        row->Contents->SetBestFit(true, 12, 17);
        row->Contents->SetVerticalOverflow(engine::VerticalOverflow::Ellipsis);

        // the request box: the progress bar with its count over it
        engine::RectTransform* request = Child(root, "RectRequest");
        row->RectRequest = request;
        UIBuilder::AddImage(request, UIArt::Panel, kBarBack, true)->SetRaycastTarget(false);
        engine::RectTransform* fill = UIBuilder::Fill(*request->gameObject(), "Fill", 3.0f, 3.0f, 3.0f, 3.0f);
        row->RequestProgressBar = UIBuilder::AddImage(fill, UIArt::Square, kBarFill, false);
        // The Filled type is what makes SetFillAmount in UpdateRequest cut the bar horizontally.
        row->RequestProgressBar->SetType(engine::Image::Type::Filled);
        row->RequestProgressBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
        engine::RectTransform* count = UIBuilder::Fill(*request->gameObject(), "RequestCondition");
        row->RequestCondition = UIBuilder::AddLabel(count, 15, kText, engine::TextAnchor::MiddleCenter);
        const float x = kCardIcon + 16.0f;
        Span(request, x, 10.0f, 42.0f, 18.0f);
        // the timer at the card's top-right corner
        engine::RectTransform* timer = UIBuilder::Rect(root, "RequestTimer", {1.0f, 1.0f}, {54.0f, 30.0f}, {-8.0f, -5.0f});
        // Anchored to the right edge, so it stays in the corner whatever width the column gives
        // the row.
        row->RequestTimer = UIBuilder::AddLabel(timer, 22, {1.0f, 0.79f, 0.2f, 1.0f}, engine::TextAnchor::MiddleRight);

        // the done (or donation) box and the fail box
        engine::RectTransform* done = Child(root, "RectDone");
        row->RectDone = done;
        UIBuilder::AddImage(done, UIArt::Panel, kDone, true)->SetRaycastTarget(false);
        row->DoneValue = UIBuilder::AddLabel(UIBuilder::Fill(*done->gameObject(), "DoneValue", 8.0f, 1.0f, 8.0f, 1.0f), 16, kText,
                                             engine::TextAnchor::MiddleCenter);
        row->DoneValue->SetBestFit(true, 11, 16);
        engine::RectTransform* fail = Child(root, "RectFail");
        Span(fail, x, 10.0f, 38.0f, 22.0f);
        row->RectFail = fail;
        UIBuilder::AddImage(fail, UIArt::Panel, kFail, true)->SetRaycastTarget(false);
        row->FailValue = UIBuilder::AddLabel(UIBuilder::Fill(*fail->gameObject(), "FailValue", 8.0f, 1.0f, 8.0f, 1.0f), 16, kText,
                                             engine::TextAnchor::MiddleCenter);
        row->FailValue->SetBestFit(true, 11, 16);

        // the new-request flash over the whole card
        engine::RectTransform* flash = UIBuilder::Fill(root, "NewRequest");
        row->NewRequest = UIBuilder::AddImage(flash, UIArt::Panel, kFlash, true);
        row->NewRequest->SetRaycastTarget(false);
        // Runs last, when the parts it hides exist, so the template itself is a blank row.
        row->Reset(kLineHeight);
    });
}
