// The small one-purpose widgets: the localised label and sprite following the language, the
// width gauge, the text button's caption, the press colouring on real time, the press flag,
// and the whole-number count on real time.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../data/DataTestSupport.h"
#include "core/STRING.h"
#include "data/records/TextData.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "profile/USER.h"
#include "support/RuntimeFixture.h"
#include "ui/ButtonColor.h"
#include "ui/UIButtonPressed.h"
#include "ui/UICountLabel.h"
#include "ui/UIFillWidth.h"
#include "ui/UILanguageSprite.h"
#include "ui/UIString.h"
#include "ui/UITextButton.h"

namespace {

// Makes an active object, at the root when no parent is given. Tests whose component must find its
// key or children on waking build the object by hand instead, inactive until complete.
engine::GameObject* Node(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->AddComponent<engine::RectTransform>();
    if (parent) node->transform()->SetParent(parent->transform(), false);
    return node;
}

// The language source and the option language outlive a test, so both are put back after each one.
class SmallWidgetsTest : public testing_support::RuntimeFixture {
protected:
    void TearDown() override {
        // The source set below captures a local variable by reference, which is gone by now; a
        // later text lookup must not call it.
        STRING::SetLanguageSource({});
        USER::Option().Language = eLanguage::ENG;
        RuntimeFixture::TearDown();
    }
};

TEST_F(SmallWidgetsTest, TheLocalisedLabelShowsItsKeysTextAndFollowsTheLanguage) {
    // The row holds the key and then one text for each language. The tables stay in place for as
    // long as this object lives, here to the end of the test.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TextDataTable>(
        "txt_go|가자|Go|行こう|走|走|Ayo|Allez|Los|Вперёд|ไป|Vamos|Vamos")));
    int language = static_cast<int>(eLanguage::ENG);
    // The lambda reads the variable at each call, so assigning to it changes the language for the
    // next UpdateText.
    STRING::SetLanguageSource([&language] { return language; });
    engine::GameObject* node = engine::GameObject::Create("Label");
    node->SetActive(false);  // made as a template builds it: Awake comes with the activation
    node->AddComponent<engine::RectTransform>();
    auto* label = node->AddComponent<engine::Label>();
    // The key has to be there before the activation, because waking writes the text.
    node->AddComponent<UIString>()->key = "txt_go";
    node->SetActive(true);
    EXPECT_EQ(label->text(), "Go") << "written when made";
    language = static_cast<int>(eLanguage::DEU);
    node->GetComponent<UIString>()->UpdateText();
    EXPECT_EQ(label->text(), "Los");
    node->GetComponent<UIString>()->key = "txt_missing";
    node->GetComponent<UIString>()->UpdateText();
    EXPECT_EQ(label->text(), "txt_missing") << "a missing text shows its key, never a blank";
}

// The name is the key, an underscore and a lower-case language code. It comes from the option
// language, not from the source that STRING uses for texts.
TEST_F(SmallWidgetsTest, TheLocalisedSpriteNameCarriesTheOptionLanguage) {
    engine::GameObject* node = Node("Logo");
    auto* sprite = node->AddComponent<UILanguageSprite>();
    sprite->Key = "title_logo";
    struct Case {
        eLanguage language;
        const char* name;
    } cases[] = {{eLanguage::ENG, "title_logo_eng"}, {eLanguage::KOR, "title_logo_kor"}, {eLanguage::THA, "title_logo_tha"}};
    for (const Case& c : cases) {
        USER::Option().Language = c.language;
        EXPECT_EQ(sprite->SpriteName(), c.name);
    }
    sprite->UpdateSprite();  // no image on the object: nothing
}

TEST_F(SmallWidgetsTest, TheWidthGaugeScalesItsFillAndKeepsItsHeight) {
    engine::GameObject* node = Node("Gauge");
    auto* gauge = node->AddComponent<UIFillWidth>();
    // The value must be stored even though there is no image to resize.
    gauge->SetFill(0.5f);  // no fill image yet: the value alone
    EXPECT_FLOAT_EQ(gauge->Value, 0.5f);
    engine::GameObject* fill = Node("Fill", node);
    fill->GetComponent<engine::RectTransform>()->SetSizeDelta({10.0f, 24.0f});
    gauge->Fill = fill->AddComponent<engine::Image>();
    gauge->Max = 300.0f;
    // Both ends and a value between: with Max at 300, a quarter gives a width of 75, and the
    // height stays 24 throughout.
    for (float value : {0.0f, 0.25f, 1.0f}) {
        gauge->SetFill(value);
        EXPECT_FLOAT_EQ(fill->GetComponent<engine::RectTransform>()->sizeDelta().x, 300.0f * value);
        EXPECT_FLOAT_EQ(fill->GetComponent<engine::RectTransform>()->sizeDelta().y, 24.0f);
    }
}

TEST_F(SmallWidgetsTest, TheTextButtonFindsItsCaptionBelowItEvenHidden) {
    engine::GameObject* node = engine::GameObject::Create("Button");
    // Inactive while the parts are added, so that the caption and its label exist when the text
    // button wakes and looks for them.
    node->SetActive(false);
    node->AddComponent<engine::RectTransform>();
    auto* button = node->AddComponent<engine::Button>();
    engine::GameObject* caption = Node("Caption", node);
    auto* label = caption->AddComponent<engine::Label>();
    // The search below the button has to take in inactive children, or this caption would be
    // missed.
    caption->SetActive(false);
    auto* text = node->AddComponent<UITextButton>();
    node->SetActive(true);
    EXPECT_EQ(text->GetButton(), button);
    EXPECT_EQ(text->GetText(), label);
    text->SetText("Start");
    EXPECT_EQ(label->text(), "Start");
    auto* bare = Node("Bare")->AddComponent<UITextButton>();
    bare->SetText("nothing to write");  // no caption: nothing
    EXPECT_EQ(bare->GetText(), nullptr);
}

TEST_F(SmallWidgetsTest, PressColouringFadesOnRealTimeAndThePressFlagTells) {
    engine::GameObject* node = Node("Button");
    auto* image = node->AddComponent<engine::Image>();
    auto* colour = node->AddComponent<ButtonColor>();
    colour->TargetGraphic = image;
    colour->FadeDutation = 0.1f;
    Frames(1);  // started: the trigger entries are in
    // The test adds no trigger itself, so finding one shows that ButtonColor put it there, with a
    // single entry for the press.
    auto* trigger = node->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->CountOf(engine::EventTriggerType::PointerDown), 1);
    // At scale 0 game time stands still, and a fade that ran on it would stay at its first colour.
    engine::Time::SetTimeScale(0.0f);
    trigger->OnPointerDown(engine::PointerEventData{});
    // At 60 frames a second this is about 0.17 s, enough for the 0.1 s fade to finish.
    Frames(10);
    EXPECT_NEAR(image->color().r, colour->PressedColor.r, 1e-4f) << "pressed colour while paused";
    trigger->OnPointerUp(engine::PointerEventData{});
    Frames(10);
    EXPECT_NEAR(image->color().r, 1.0f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);

    auto* pressed = node->AddComponent<UIButtonPressed>();
    EXPECT_FALSE(pressed->pressedState);
    pressed->OnPress(true);  // no listener yet
    EXPECT_TRUE(pressed->pressedState);
    // Starts as the opposite of what is sent, so a false afterwards proves that the listener was
    // called.
    bool told = true;
    pressed->_OnPress = [&told](bool state) { told = state; };
    pressed->OnPress(false);
    EXPECT_FALSE(pressed->pressedState);
    EXPECT_FALSE(told);
}

TEST_F(SmallWidgetsTest, TheWholeNumberCountRunsOnRealTimeAndEndsExactly) {
    engine::GameObject* node = Node("Count");
    auto* count = node->AddComponent<UICountLabel>();
    count->Value = node->AddComponent<engine::Label>();
    // The format groups thousands without decimals, and the start value is written at once.
    count->Init(0, "{0:N0}");
    EXPECT_EQ(count->Value->text(), "0");
    const std::int64_t target = 12'000'000'000;  // beyond 32 bits
    engine::Time::SetTimeScale(0.0f);            // it counts while the game is paused
    count->Set(target, 0.5f);
    std::int64_t last = 0;
    int frames = 0;
    // Follows the count frame by frame: it may not step back, and it may reach the target only in
    // the frame that ends it.
    while (count->IsCounting()) {
        Frames(1);
        EXPECT_GE(count->Cur, last);
        // Asked again because the frame just run may have ended the count, and then Cur does equal
        // the target.
        if (count->IsCounting()) {
            EXPECT_LT(count->Cur, target) << "never the end before the last frame";
        }
        last = count->Cur;
        // Stops the test if the count never ends; 0.5 s needs about 30 frames at 60 a second.
        ASSERT_LT(++frames, 200);
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(count->Cur, target);
    EXPECT_EQ(count->Value->text(), "12,000,000,000");
    EXPECT_FLOAT_EQ(node->transform()->localScale().x, 1.0f) << "the pulse ends at scale 1";
    // A hidden label has no running count to wait for, so Set must write 5 itself, and no frame is
    // run before the check.
    node->SetActive(false);
    count->Set(5, 1.0f);
    EXPECT_EQ(count->Cur, 5) << "hidden: the target at once";
}

}  // namespace
