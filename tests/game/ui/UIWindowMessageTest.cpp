/*
 * Drives the message box through its public entry points and checks what a player would see and
 * get back. Boxes open through MESSAGE::Show, input is posted as taps or an Escape key press, and
 * frames are stepped so that it is handled before the answers are read. The callbacks append to
 * local vectors, so a missing, doubled or wrong answer shows up as a wrong list. The last test
 * renders offscreen and counts bright pixels instead of inspecting widgets. The default language
 * is state shared through STRING, and the fixture sets it before and after each test.
 */
#include "ui/UIWindowMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FontManager.h"
#include "core/STRING.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIBuilder.h"

namespace {

class UIWindowMessageTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The language is static state, so it is set here as well as in TearDown: label checks
        // compare against STRING::Get and must not depend on which test ran before.
        STRING::SetDefaultLanguage(eLanguage::ENG);
        UIWindowMessage::RegisterTemplate();
        engine::EventSystem::Enable();
        box_ = UIWindowManager::Find<UIWindowMessage>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use box_
        // without checking it for null.
        ASSERT_NE(box_, nullptr);
    }
    void TearDown() override {
        // The drawing test finishes on CHT. Resetting here also covers a test that left early
        // through a failed ASSERT.
        STRING::SetDefaultLanguage(eLanguage::ENG);
        WindowFixture::TearDown();
    }

    // The buttons shown, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The order of this list is the order of the returned names, so expected lists must follow
        // it: CloseBtn comes before OKBtn, and OKBtn2 before CancelBtn2.
        for (engine::Button* b : {box_->CloseBtn.get(), box_->OKBtn.get(), box_->CancelBtn.get(), box_->OKBtn2.get(),
                                  box_->CancelBtn2.get()}) {
            if (b->gameObject()->activeSelf()) names.push_back(b->gameObject()->name());
        }
        return names;
    }

    // a tap on the centre of a button, through the event system
    void Tap(engine::Button* button) {
        engine::RectTransform* rect = button->GetComponent<engine::RectTransform>();
        const engine::Rect r = rect->rect();
        // The rect is in the button's own space and its x and y are a corner, so half the size is
        // added to reach the middle wherever the pivot sits.
        const engine::Vector3 world = button->transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
        const engine::Vector2 canvas = UIWindowManager::Inst()->transform()->InverseTransformPoint(world);
        // Canvas coordinates have their origin in the middle of a 1280 by 720 screen while taps
        // count from a corner, hence half of each size is added. A button centred at (0, 0) is
        // tapped at (640, 360).
        engine::Input::PostTap({canvas.x + 640.0f, canvas.y + 360.0f});
        Frames(3);
    }

    UIWindowMessage* box_ = nullptr;
};

TEST_F(UIWindowMessageTest, EveryLayoutShowsItsButtonsAndAnswersOnceAfterClosing) {
    // One row per layout. A null okText or cancelText means that the layout has no such button,
    // which also decides what gets tapped and which answer is expected.
    struct Case {
        eMessageType type;
        std::vector<std::string> shown;
        const char* okText;
        const char* cancelText;
    };
    const std::vector<Case> cases = {
        {eMessageType::OKCancel, {"OKBtn2", "CancelBtn2"}, "txt_msg_btn_ok", "txt_msg_btn_cancel"},
        {eMessageType::OK, {"CloseBtn", "OKBtn"}, "txt_msg_btn_ok", nullptr},
        {eMessageType::Cancel, {"CloseBtn", "CancelBtn"}, nullptr, "txt_msg_btn_cancel"},
        {eMessageType::Review, {"OKBtn2", "CancelBtn2"}, "txt_msg_btn_review", "txt_msg_btn_review_next"},
        {eMessageType::VersionUpdate, {"OKBtn2", "CancelBtn2"}, "txt_msg_btn_update", "txt_msg_btn_cancel"},
        {eMessageType::LinkShop, {"OKBtn2", "CancelBtn2"}, "txt_link_shop", "txt_msg_btn_cancel"},
        {eMessageType::ShopBuy, {"OKBtn2", "CancelBtn2"}, "txt_shop_buy", "txt_msg_btn_cancel"},
        {eMessageType::YesNo, {"OKBtn2", "CancelBtn2"}, "txt_msg_btn_yes", "txt_msg_btn_no"},
    };
    for (const Case& c : cases) {
        for (bool pressOk : {true, false}) {
            if (!pressOk && !c.cancelText && c.type != eMessageType::OK) continue;
            std::vector<eMessageResultType> answers;
            // Starts as true so that the final check passes only if the callback ran and saw the
            // box already closed.
            bool shownWhenAnswered = true;
            MESSAGE::Show(c.type, "Ready?", [&](eMessageResultType r) {
                answers.push_back(r);
                shownWhenAnswered = MESSAGE::IsShow();
            });
            ASSERT_TRUE(MESSAGE::IsShow());
            EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type);
            // The first visible name tells which set of buttons the layout uses: the OKBtn2 and
            // CancelBtn2 pair, or a single button next to CloseBtn.
            const bool pair = c.shown.front() == "OKBtn2";
            engine::Button* ok = pair ? box_->OKBtn2.get() : box_->OKBtn.get();
            engine::Button* cancel = pair ? box_->CancelBtn2.get() : box_->CancelBtn.get();
            if (c.okText) EXPECT_EQ(UIBuilder::ButtonLabel(ok)->text(), STRING::Get(c.okText));
            if (c.cancelText) EXPECT_EQ(UIBuilder::ButtonLabel(cancel)->text(), STRING::Get(c.cancelText));
            // The Cancel layout has no OK text, so both of its passes tap CancelBtn. The OK layout
            // has no cancel text, so its second pass taps CloseBtn and must still answer Cancel.
            if (pressOk && c.okText) {
                Tap(ok);
            } else if (c.cancelText) {
                Tap(cancel);
            } else {
                Tap(box_->CloseBtn.get());
            }
            const eMessageResultType expected = pressOk && c.okText ? eMessageResultType::OK : eMessageResultType::Cancel;
            // Fatal on purpose: front() on an empty vector is undefined, so the test must stop
            // here if no answer came.
            ASSERT_EQ(answers.size(), 1u) << static_cast<int>(c.type);
            EXPECT_EQ(answers.front(), expected) << static_cast<int>(c.type);
            EXPECT_FALSE(shownWhenAnswered);
            // nothing more comes, not even from the back key
            engine::Input::PostKeyPress(engine::KeyCode::Escape);
            Frames(2);
            EXPECT_EQ(answers.size(), 1u);
        }
    }
}

TEST_F(UIWindowMessageTest, BackKeyAnswersCancelAReplacedBoxAnswersCancelAndHeightFollowsTheText) {
    std::vector<std::string> answers;
    MESSAGE::Show(eMessageType::YesNo, "first", [&](eMessageResultType r) {
        answers.push_back(r == eMessageResultType::Cancel ? "first cancel" : "first ok");
    });
    // Checked without stepping a frame, so the height has to be settled inside Show itself. One
    // short line stays at the minimum.
    EXPECT_FLOAT_EQ(box_->Bg->sizeDelta().y, box_->BgMin);
    // a box grown to its text shows every line of it; the box it replaced answered Cancel
    MESSAGE::Show(eMessageType::YesNo, "one\ntwo\nthree\nfour\nfive", nullptr);
    // Also read before any frame runs: the replaced box must answer during the second Show, not
    // later.
    EXPECT_EQ(answers, (std::vector<std::string>{"first cancel"}));
    EXPECT_TRUE(MESSAGE::IsShow());
    // Emptied so that the later comparison sees the long box's answer alone.
    answers.clear();
    EXPECT_GT(box_->Bg->sizeDelta().y, box_->BgMin);
    EXPECT_EQ(box_->Content->lineCount(), 5);
    // The text ends in "five", so the last glyph laid out must be its e. A shortened text would
    // end in something else.
    EXPECT_EQ(box_->Content->glyphs().back().character, U'e') << "no ellipsis";
    std::string longText;
    // Sixty repeats of 23 characters make 1380, far more than the box can grow to hold, so the
    // height must stop at BgMax.
    for (int i = 0; i < 60; ++i) longText += "The broadcast goes on. ";
    MESSAGE::Show(eMessageType::YesNo, longText, [&](eMessageResultType r) {
        answers.push_back(r == eMessageResultType::Cancel ? "cancel" : "ok");
    });
    EXPECT_FLOAT_EQ(box_->Bg->sizeDelta().y, box_->BgMax);
    EXPECT_EQ(box_->Title->text(), STRING::Get("txt_msg_title"));
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(MESSAGE::IsShow());

    // a layout outside the eight: no buttons, the back key still answers
    MESSAGE::Show(static_cast<eMessageType>(42), "odd", [&](eMessageResultType) { answers.push_back("odd"); });
    EXPECT_TRUE(Shown().empty());
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    Frames(2);
    // The vector already holds "cancel" from the long box, so only the last entry tells whether
    // this box answered.
    EXPECT_EQ(answers.back(), "odd");
}

TEST_F(UIWindowMessageTest, TheBoxDrawsItsGlyphsInEveryLanguage) {
    std::string error;
    // The size matters: the pixel bands below are written for a 1280 by 720 picture.
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    engine::UIRenderer::Install();
    for (eLanguage language : {eLanguage::ENG, eLanguage::KOR, eLanguage::JPN, eLanguage::THA, eLanguage::RUS,
                               eLanguage::CHS, eLanguage::CHT}) {
        // Must come before Show, because the text passed in is looked up in the current language
        // at that moment.
        STRING::SetDefaultLanguage(language);
        MESSAGE::Show(eMessageType::YesNo, STRING::Get("txt_mission_fail"), nullptr);
        Frames(1);
        // The 1 by 1 size is only a start. The lookups below use the width the texture has after
        // ReadScreen.
        engine::Texture2D frame(1, 1);
        ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
        // bright glyph pixels in the title band, the text band and on the Yes button; the dim screen elsewhere
        auto lit = [&frame](int x0, int y0, int x1, int y1) {
            // Upper bounds are exclusive, and rows count from the top, so pixel (x, y) sits at y *
            // width + x. Each comparison adds 0 or 1 to the count.
            int count = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const engine::Color32 p = frame.rowsTopDown()[static_cast<std::size_t>(y * frame.width() + x)];
                    count += p.r > 200 && p.g > 180;
                }
            }
            return count;
        };
        const int name = static_cast<int>(language);
        EXPECT_GT(lit(400, 220, 880, 270), 80) << "title " << name;
        EXPECT_GT(lit(400, 300, 880, 420), 80) << "text " << name;
        EXPECT_GT(lit(375, 430, 615, 490), 30) << "button " << name;
        // The left strip must hold no bright pixel at all. Without this, a screen that was bright
        // everywhere would pass the three checks above.
        EXPECT_EQ(lit(0, 0, 300, 720), 0) << "outside " << name;
        box_->Close();
    }
}

}  // namespace
