#pragma once
// TextTypewriter: types a text into the label on its object, one character (or one
// coloured character with its colour tags) at a time, Speed characters per second of real
// time, after a delay. Characters are code points. When the whole text stands, or
// ForceDone is called, the label shows the whole text and the end callback runs once.

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"

class TextTypewriter final : public engine::Behaviour {
public:
    float Speed = 1.0f;  // characters per second
    engine::Ref<engine::Label> Txt;

    void Init(std::function<void()> endTyping) { CallEndTyping = std::move(endTyping); }
    void Play(const std::string& data, float delay);
    void ForceDone();
    void ResetText();
    bool IsTyping() const { return TypingAmount < 1.0f; }
    float TypingAmount = 1.0f;

    // Each "<color=..>text</color>" run split into one tagged unit per character.
    static std::u32string SplitColorTags(std::u32string data);

protected:
    void Awake() override;
    void Update() override;

private:
    std::u32string Data;
    std::u32string shown_;
    std::size_t Index = 0;
    float NextTyping = 0.0f;
    float DelayTyping = 0.0f;
    std::function<void()> CallEndTyping;
};
