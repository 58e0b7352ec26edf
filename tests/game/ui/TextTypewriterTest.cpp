// The typewriter: one character (or one coloured character with its tags) per step of
// real time after its delay, code points counted, and the end callback once.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/TextTypewriter.h"

namespace {

// Checks a typewriter component that shares a node with a label: the writer reveals its text on
// the label as frames are stepped, and the test reads the label back. SetUp wires an end callback
// that counts its calls in ended_, so a test can tell that typing ended once and not on each later
// frame. The splitting of colour tags is tested alone, without stepping frames.
class TextTypewriterTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::GameObject* node = engine::GameObject::Create("Text");
        node->AddComponent<engine::RectTransform>();
        label_ = node->AddComponent<engine::Label>();
        writer_ = node->AddComponent<TextTypewriter>();
        writer_->Init([this] { ++ended_; });
    }

    engine::Label* label_ = nullptr;
    TextTypewriter* writer_ = nullptr;
    int ended_ = 0;
};

TEST_F(TextTypewriterTest, ColourRunsSplitIntoOneTaggedUnitPerCharacter) {
    const auto split = [](const std::string& text) {
        std::string out;
        for (char32_t c : TextTypewriter::SplitColorTags(engine::Utf::ToUtf32(text))) engine::Utf::Append(out, c);
        return out;
    };
    // The run is closed and opened again between b and c, so text cut after any whole unit never
    // leaves a colour tag open.
    EXPECT_EQ(split("a<color=red>bc</color>d"), "a<color=red>b</color><color=red>c</color>d");
    EXPECT_EQ(split("<color=#f00>가</color><color=#0f0>x</color>"), "<color=#f00>가</color><color=#0f0>x</color>");
    EXPECT_EQ(split("no tags"), "no tags");
    EXPECT_EQ(split("<color=red>open"), "<color=red>open") << "a run without its end is left as written";
}

TEST_F(TextTypewriterTest, TypesAtItsSpeedAfterTheDelayAndEndsOnce) {
    writer_->Speed = 5.0f;  // a character every 0.2 s
    writer_->Play("안녕<color=red>ab</color>", 0.5f);
    EXPECT_TRUE(writer_->IsTyping());
    EXPECT_EQ(label_->text(), "");
    // 24 frames for 0.4 s means 60 frames a second, so 12 frames are 0.2 s, one character at Speed
    // 5. The checks fall at 0.4, 0.6, 0.8, 1.0 and 1.2 s, clear of the delay's end at 0.5 s.
    engine::Headless::StepFrames(24);  // 0.4 s: still in the delay
    EXPECT_EQ(label_->text(), "");
    engine::Headless::StepFrames(12);  // past the delay: the first character
    EXPECT_EQ(label_->text(), "안");
    engine::Headless::StepFrames(12);
    EXPECT_EQ(label_->text(), "안녕");
    engine::Headless::StepFrames(12);
    EXPECT_EQ(label_->text(), "안녕<color=red>a</color>") << "a coloured character comes whole";
    EXPECT_EQ(ended_, 0);
    engine::Headless::StepFrames(12);
    EXPECT_EQ(label_->text(), "안녕<color=red>a</color><color=red>b</color>");
    EXPECT_FALSE(writer_->IsTyping());
    EXPECT_EQ(ended_, 1);
    engine::Headless::StepFrames(60);
    EXPECT_EQ(ended_, 1);
}

TEST_F(TextTypewriterTest, ForceDoneShowsTheWholeTextAtOnce) {
    writer_->Speed = 1.0f;
    writer_->Play("The camera is rolling.", 0.0f);
    // Two frames at one character a second leave most of the text untyped, so the full text below
    // comes from ForceDone, which also runs the end callback.
    engine::Headless::StepFrames(2);
    writer_->ForceDone();
    EXPECT_EQ(label_->text(), "The camera is rolling.");
    EXPECT_FALSE(writer_->IsTyping());
    EXPECT_EQ(ended_, 1);
}

}  // namespace
