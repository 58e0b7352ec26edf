/*
 * Types a text into a label bit by bit. Play turns it into code points with each coloured
 * character wrapped in its own tag pair, and Update moves one such unit at a time from Data to the
 * label until ForceDone shows the whole and calls CallEndTyping. A TypingAmount of 1 or an empty
 * Data keeps Update idle. Timing uses the real-time clock, not the frame's scaled time.
 */
#include "ui/TextTypewriter.h"

#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace {

constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

}  // namespace

void TextTypewriter::Awake() {
    if (!Txt) Txt = gameObject()->GetComponent<engine::Label>();
}

// A colour tag around "ab" becomes two tagged units, one for a and one for b, so Update can add a
// whole unit and never leaves a tag open on the label. Text from an incomplete tag onwards is
// returned unchanged.
std::u32string TextTypewriter::SplitColorTags(std::u32string data) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = data.find(kOpen, from);
        if (open == std::u32string::npos) return data;
        const std::size_t tagEnd = data.find(U'>', open);
        if (tagEnd == std::u32string::npos) return data;
        const std::size_t textEnd = data.find(U'<', tagEnd + 1);
        if (textEnd == std::u32string::npos) return data;
        const std::size_t close = data.find(kClose, textEnd);
        if (close == std::u32string::npos) return data;
        const std::u32string tag = data.substr(open, tagEnd + 1 - open);
        std::u32string units;
        for (std::size_t i = tagEnd + 1; i < textEnd; ++i) {
            units += tag;
            units += data[i];
            units += kClose;
        }
        data.replace(open, close + kClose.size() - open, units);
        // Continues behind the units just written; searching from the old place would find the
        // same tag for ever.
        from = open + units.size();
    }
}

void TextTypewriter::Play(const std::string& data, float delay) {
    Data = SplitColorTags(engine::Utf::ToUtf32(data));
    shown_.clear();
    if (Txt) Txt->SetText({});
    Index = 0;
    TypingAmount = 0.0f;
    const float now = engine::Time::realtimeSinceStartup();
    NextTyping = now;
    // Holds back the first character; from then on NextTyping sets the pace.
    DelayTyping = now + delay;
}

void TextTypewriter::ResetText() {
    Data.clear();
    shown_.clear();
    Index = 0;
    // Stops Update without calling CallEndTyping.
    TypingAmount = 1.0f;
    if (Txt) Txt->SetText({});
}

void TextTypewriter::ForceDone() {
    TypingAmount = 1.0f;
    Index = Data.size();
    if (Txt) {
        std::string all;
        for (char32_t c : Data) engine::Utf::Append(all, c);
        Txt->SetText(std::move(all));
    }
    // Called last, with all state settled, so the callback can start another Play.
    if (CallEndTyping) CallEndTyping();
}

void TextTypewriter::Update() {
    if (TypingAmount >= 1.0f || Data.empty()) return;
    const float now = engine::Time::realtimeSinceStartup();
    if (now < DelayTyping || now < NextTyping) return;
    // Speed is in units per second: 20 gives a step each 0.05 s. At zero or below, each Update
    // adds one.
    NextTyping = now + (Speed > 0.0f ? 1.0f / Speed : 0.0f);
    std::size_t next = Index + 1;
    if (Data.compare(Index, kOpen.size(), kOpen) == 0) {
        const std::size_t close = Data.find(kClose, Index);
        // Jumps over the tags and the one character between them in a single step.
        if (close != std::u32string::npos) next = close + kClose.size();
    }
    shown_.append(Data, Index, next - Index);
    Index = next;
    if (Txt) {
        std::string text;
        for (char32_t c : shown_) engine::Utf::Append(text, c);
        Txt->SetText(std::move(text));
    }
    // Index counts the tag characters too, as does Data's length, so the last step gives exactly
    // 1.
    TypingAmount = static_cast<float>(Index) / static_cast<float>(Data.size());
    if (TypingAmount >= 1.0f) ForceDone();
}
