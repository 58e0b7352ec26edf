// The options, played through the input layer only: the hub's options button, the sound and
// music switches off and on again (the sound players follow, the profile keeps the choice),
// and the language window: each of the twelve languages tapped in turn, the lobby's message
// answered, the start-up run again, and the title and the lobby's hub drawn in it; then back
// to English. The title and the hub in each language are kept under build/ as
// e2e-options-title-<code>.png and e2e-options-hub-<code>.png.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ShippedRunFixture.h"
#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/SoundManager.h"
#include "profile/SoundBGM.h"
#include "profile/SoundSFX.h"
#include "screens/UIWindowLanguage.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowOption.h"
#include "ui/UIItemLanguage.h"
#include "ui/UIWindowMessage.h"

namespace {

using testing_support::TapUI;
using testing_support::WaitFor;

class Options : public e2e_support::ShippedRunFixture {
protected:
    Options() : ShippedRunFixture("options") {}

    static std::string LanguageCode(eLanguage language) {
        std::string code(EnumName(language));
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    }
    // the options window, opened from the hub's gear
    static UIWindowOption* OpenOptions() {
        EXPECT_TRUE(UIWindowLobbyHud::Inst);
        TapUI(NamedButton(*UIWindowLobbyHud::Inst, "Option"));
        Frames(10);
        auto* options = UIWindowManager::Find<UIWindowOption>();
        EXPECT_TRUE(options && options->IsShow()) << "the options window";
        return options;
    }
    // the label of the hub's shop button
    static std::string HubShopLabel() {
        std::vector<engine::Label*> labels;
        UIWindowManager::Find<UIWindowLobbyMain>()->DialogShop->gameObject()->GetComponentsInChildren(labels, false);
        return labels.empty() ? std::string() : labels.front()->text();
    }
    // the title after a restart, its steps done, and its tap into the lobby
    static void TitleThenLobby(const std::string& code) {
        ASSERT_TRUE(WaitFor([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
        UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
        ASSERT_TRUE(WaitFor([title] { return Active(title->TabToStart.get()); }, 3000));
        EXPECT_EQ(title->TabToStartText->text(), STRING::Get("txt_intro_touch_start")) << "the title in " << code;
        Shoot("e2e-options-title-" + code + ".png");
        TapUI(title->TouchBtn.get());
        ASSERT_TRUE(WaitFor([] { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }, 1200));
        Frames(20);
    }
};

TEST_F(Options, SoundAndMusicOffAndOnAndEveryLanguageAndBack) {
    EnterLobby();
    Frames(30);
    UIWindowOption* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    SoundManager* sound = SoundManager::Inst();
    ASSERT_NE(sound, nullptr);

    // each switch off and on again: the face, the player and the saved option follow
    struct Switch {
        const char* name;
        bool UserOption::*saved;
        engine::Ref<engine::RectTransform> UIWindowOption::*on;
        engine::Ref<engine::RectTransform> UIWindowOption::*off;
        std::function<bool()> playing;
    };
    const Switch switches[] = {
        {"sound", &UserOption::IsSound, &UIWindowOption::SoundFxOn, &UIWindowOption::SoundFxOff,
         [sound] { return sound->SFX && sound->SFX->IsActive(); }},
        {"music", &UserOption::IsMusic, &UIWindowOption::MusicOn, &UIWindowOption::MusicOff,
         // music keeps changing tracks while off: its players are muted
         [sound] {
             if (!sound->BGM) return false;
             for (const auto& source : sound->BGM->Datas()) {
                 if (source && source->mute()) return false;
             }
             return true;
         }},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(USER::Option().*s.saved);
        ASSERT_TRUE(s.playing());
        TapUI((options->*s.on).get());
        EXPECT_FALSE(USER::Option().*s.saved);
        EXPECT_FALSE(s.playing());
        EXPECT_TRUE(Active((options->*s.off).get()));
        EXPECT_FALSE(Active((options->*s.on).get()));
        TapUI((options->*s.off).get());
        EXPECT_TRUE(USER::Option().*s.saved);
        EXPECT_TRUE(s.playing());
        EXPECT_TRUE(Active((options->*s.on).get()));
    }

    // every language from the language window, then English again
    std::vector<eLanguage> order = Util::GetEnumArray<eLanguage>();
    order.push_back(eLanguage::ENG);
    std::set<std::string> shopLabels;
    for (const eLanguage language : order) {
        const std::string code = LanguageCode(language);
        SCOPED_TRACE(code);
        options = UIWindowManager::Find<UIWindowOption>();
        if (!options || !options->IsShow()) options = OpenOptions();
        ASSERT_NE(options, nullptr);
        TapUI(NamedButton(*options, "BtnLanguage"));
        auto* languages = UIWindowManager::Find<UIWindowLanguage>();
        ASSERT_TRUE(languages && languages->IsShow());
        TapUI(languages->Items[static_cast<std::size_t>(language)]->Btn.get());
        EXPECT_EQ(USER::Option().Language, language);
        auto* message = UIWindowManager::Find<UIWindowMessage>();
        ASSERT_TRUE(message && message->IsShow()) << "the lobby asks to restart";
        TapUI(message->OKBtn.get());
        TitleThenLobby(code);
        EXPECT_EQ(STRING::CurrentLanguage(), static_cast<int>(language));
        const std::string label = HubShopLabel();
        EXPECT_EQ(label, STRING::Get("txt_lobby_shop")) << "the hub in " << code;
        shopLabels.insert(label);
        Shoot("e2e-options-hub-" + code + ".png");
    }
    EXPECT_GE(shopLabels.size(), 9u) << "the hub's label read differently from language to language";
    EXPECT_EQ(USER::Option().Language, eLanguage::ENG);
}

}  // namespace
