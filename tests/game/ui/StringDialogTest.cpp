// The speech bubble: it lays its text out one frame after Play (only the last text of a frame
// shows), in lines no wider than 200 inside a padded bubble, grows in, closes softly 4 s
// later, and a forced close hides it at once.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DialogTestSupport.h"
#include "ui/StringDialog.h"

namespace {

// The speaker is a bare object, since the bubble needs no more than a transform to hang on.
class StringDialogTest : public dialog_test::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        StringDialog::RegisterTemplate();
        speaker = engine::GameObject::Create("speaker")->transform();
    }
    // Growth is read from x alone.
    static float Scale(const StringDialog& bubble) { return bubble.transform()->localScale().x; }

    engine::Transform* speaker = nullptr;
};

TEST_F(StringDialogTest, TheLastLineOfAFrameIsLaidOutInAPaddedBubbleThatGrowsInAndClosesLater) {
    StringDialog* bubble = StringDialog::Create(speaker, {0.0f, 2.0f, 0.0f});
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsShown());
    bubble->Play("first line");
    // Both calls fall in one frame, before any layout, so this text replaces the first.
    bubble->Play("The second line is long enough to need more than one line in the bubble.");
    EXPECT_TRUE(bubble->IsShown());
    // The bubble already counts as shown, but at scale 0 nobody sees it before its text is laid
    // out.
    EXPECT_FLOAT_EQ(Scale(*bubble), 0.0f);
    Frames(1);
    const std::string shown = bubble->MyText->text();
    EXPECT_EQ(shown.find("first"), std::string::npos) << "only the second text";
    EXPECT_NE(shown.find('\n'), std::string::npos) << "broken into lines";
    EXPECT_LE(bubble->MyText->textSize().x, 200.0f);
    const engine::Vector2 bg = bubble->Bg->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta();
    // The padding is added to the measured text: a block of 180 by 50 would give a bubble of 220
    // by 92.
    EXPECT_EQ(bg, bubble->MyText->textSize() + engine::Vector2(40.0f, 42.0f));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Scale(*bubble), 1.0f) << "grown in 0.2 s";
    // About 4.07 s after Play the bubble still counts as shown; the next wait takes it to about
    // 4.47 s, when it has closed.
    Seconds(3.8f);
    EXPECT_TRUE(bubble->IsShown()) << "read for 4 s";
    Seconds(0.4f);
    EXPECT_FALSE(bubble->IsShown()) << "closed softly";
}

TEST_F(StringDialogTest, AForcedCloseHidesAtOnceAndNoLateGrowthBringsItBack) {
    StringDialog* bubble = StringDialog::Create(speaker);
    ASSERT_NE(bubble, nullptr);
    bubble->Play("Hello!");
    // The layout is still waiting for the next frame here, and the close has to stop it as well.
    bubble->Close(0.0f, true);
    EXPECT_FALSE(bubble->IsShown());
    Seconds(1.0f);
    EXPECT_FALSE(bubble->IsShown());

    // A forced close is not final: the same bubble can speak again.
    bubble->Play("Again");
    Seconds(0.3f);
    bubble->Close(1.0f, false);
    // The checks fall 0.9 s and 1.2 s after the close was asked for, on either side of its 1 s
    // delay. That is about 1.5 s after Play, too early for the bubble's own 4 s close.
    Seconds(0.9f);
    EXPECT_TRUE(bubble->IsShown()) << "waits its delay";
    Seconds(0.3f);
    EXPECT_FALSE(bubble->IsShown());
}

}  // namespace
