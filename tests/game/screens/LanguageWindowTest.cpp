// The language window: the row in use checked, every row in its own name; a choice is saved
// and restarts through the start-up, at once on the title and only after the message in the
// lobby, and the game then speaks the new language. Its look is kept as
// build/options-language.png.

#include <gtest/gtest.h>

#include "core/STRING.h"
#include "engine/render/Texture.h"
#include "game/screens/ScreensFixture.h"
#include "screens/UIWindowLanguage.h"
#include "screens/UIWindowOption.h"
#include "support/WorldScene.h"

namespace {

using screens_test::DrawnScreensFixture;

// Drives the language window from its two entry points, the options window in the lobby and the
// title's main window, and checks what a choice does to the profile and the active scene. Each
// test calls the handler of a language directly, then steps frames until the scene name changes.
// The helpers read the rows by the numeric value of eLanguage, so the order of Items has to match
// that enum.
class LanguageWindowTest : public DrawnScreensFixture {
protected:
    // The row in use has its mark on and its button off, so the current language can't be pressed
    // again; either one alone is not enough.
    static bool Checked(const UIWindowLanguage& window, eLanguage language) {
        const UIItemLanguage* row = window.Items.at(static_cast<std::size_t>(language)).get();
        return row->Checked->gameObject()->activeSelf() && !row->Btn->interactable();
    }
    // Checked alone would miss a second marked row, so the marks are counted over the whole list.
    static int CheckedCount(const UIWindowLanguage& window) {
        int count = 0;
        for (const auto& row : window.Items) count += row->Checked->gameObject()->activeSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(LanguageWindowTest, InTheLobbyAChoiceIsSavedAndRestartsOnlyAfterTheMessage) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.Option.Language = eLanguage::DEU; }));
    auto* options = UIWindowManager::Show<UIWindowOption>();
    ASSERT_NE(options, nullptr);
    options->OnLanguage();
    auto* window = UIWindowManager::Find<UIWindowLanguage>();
    ASSERT_TRUE(window && window->IsShow());
    ASSERT_EQ(window->Items.size(), 12u);
    EXPECT_TRUE(Checked(*window, eLanguage::DEU));
    EXPECT_EQ(CheckedCount(*window), 1);
    EXPECT_EQ(window->Items[static_cast<int>(eLanguage::KOR)]->Value->text(), "한국어") << "each in its own name";
    Frames(3);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("options-language.png", frame);

    window->OnKOR();
    EXPECT_EQ(USER::Option().Language, eLanguage::KOR);
    ASSERT_NE(Box(), nullptr) << "the lobby asks first";
    // With the box still open these frames must pass without a scene change; only Close lets the
    // restart begin.
    Frames(5);
    EXPECT_EQ(Active(), "Lobby");
    Box()->Close();
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro"; }));
    EXPECT_EQ(USER::Option().Language, eLanguage::KOR) << "read back from the saved profile";
    EXPECT_EQ(STRING::Get("txt_option_title"), "설정");
}

TEST_F(LanguageWindowTest, OnTheTitleAChoiceRestartsAtOnce) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
    UIWindowManager::Find<UIWindowIntroMain>()->OnLanguage();
    auto* window = UIWindowManager::Find<UIWindowLanguage>();
    ASSERT_TRUE(window && window->IsShow());
    EXPECT_TRUE(Checked(*window, eLanguage::ENG));
    window->OnJPN();
    EXPECT_FALSE(Box()) << "no message on the title";
    // The scene is still Intro right after the choice, so waiting for Intro alone could succeed
    // before any restart; seeing Load first proves that the start-up ran.
    ASSERT_TRUE(RunUntil([] { return Active() == "Load"; }));
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro"; }));
    EXPECT_EQ(USER::Option().Language, eLanguage::JPN);
}

}  // namespace
