// Every screen and window the game shows, on the game's own start-up and the shipped content,
// kept as build/screens/<screen>.png for a person to look at, with build/screens/index.html
// showing them all by name. The windows are opened by name as the game opens them (this is
// about seeing them, the play-throughs drive them); each picture is checked for its size and
// each shown window for its texts: a label whose text runs out of its box is a fault in
// every language.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/EnumUtil.h"
#include "core/eLanguage.h"
#include "data/CHALLENGE_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/TUTORIAL_INFO.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RunFixture.h"
#include "profile/UnlockData.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyMain.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowChallengeAlarm.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowLanguage.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowSpec.h"
#include "screens/UIWindowUnlockItem.h"
#include "screens/UIWindowTutorial.h"
#include "screens/UIWindowUpgradeJob.h"
#include "support/ScriptedPlayer.h"
#include "ui/LayoutItemShop.h"
#include "ui/UIWindowAd.h"
#include "ui/UIWindowTooltip.h"
#include "ui/UIWindowWaiting.h"
#include "world/GameUtil.h"

namespace {

namespace fs = std::filesystem;

fs::path ScreensFolder() { return fs::path(ONAIR_RESOURCES_DIR) / ".." / "screens"; }

std::string LanguageCode(eLanguage language) {
    std::string code(EnumName(language));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

// The page that shows every picture of the folder under its name, the language versions of
// a screen beside it. Written whole to a new file, then renamed: suites running side by side
// each leave a complete page.
void WriteIndex() {
    std::map<std::string, std::vector<std::string>> screens;  // screen -> its pictures
    for (const auto& entry : fs::directory_iterator(ScreensFolder())) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().stem().string();
        std::string screen = name;
        for (const auto& language : EnumEntries<eLanguage>()) {
            const std::string suffix = "-" + LanguageCode(language.value);
            if (name.size() > suffix.size() && name.ends_with(suffix)) screen = name.substr(0, name.size() - suffix.size());
        }
        screens[screen].push_back(name);
    }
    const fs::path page = ScreensFolder() / "index.html";
    const fs::path draft = ScreensFolder() / ("index.html." + std::to_string(::getpid()));
    {
        std::ofstream out(draft);
        out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>On Air: every screen</title>\n"
               "<style>body{background:#15161c;color:#e8e8ee;font-family:sans-serif;margin:24px}"
               "h2{margin:32px 0 8px;font-size:18px}figure{display:inline-block;margin:0 12px 12px 0}"
               "img{width:426px;border:1px solid #444}figcaption{font-size:13px;color:#aab}</style></head><body>\n"
               "<h1>Every screen</h1>\n";
        for (auto& [screen, names] : screens) {
            const std::string& first = screen;
            std::sort(names.begin(), names.end(), [&first](const std::string& a, const std::string& b) {
                return (a == first) != (b == first) ? a == first : a < b;
            });
            out << "<h2 id=\"" << screen << "\">" << screen << "</h2>\n";
            for (const std::string& name : names) {
                out << "<figure><a href=\"" << name << ".png\"><img src=\"" << name << ".png\" alt=\"" << name
                    << "\"></a><figcaption>" << name << "</figcaption></figure>\n";
            }
        }
        out << "</body></html>\n";
    }
    fs::rename(draft, page);
}

class Screens : public run_test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // the shop's store rows need the network
        engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
        fs::create_directories(ScreensFolder());
    }
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        RunFixture::TearDown();
        if (!HasFatalFailure()) WriteIndex();
    }

    // The frame drawn and kept as build/screens/<screen>.png; the texts of the windows shown
    // are checked to fit their boxes.
    static void Keep(const std::string& screen) {
        SCOPED_TRACE(screen);
        ExpectTextsFit();
        Shoot("screens/" + screen + ".png");
        EXPECT_TRUE(fs::exists(ScreensFolder() / (screen + ".png")));
    }
    // A window opened by name, let settle and kept.
    static UIWindow* KeepWindow(const char* window, const std::string& screen, int settle = 30) {
        UIWindow* shown = UIWindowManager::Show(window);
        EXPECT_TRUE(shown && shown->IsShow()) << window;
        Frames(settle);
        Keep(screen);
        return shown;
    }

    // Every active label under a shown window: its lines no wider than its box, and, unless
    // it cuts its own lines, no taller.
    static void ExpectTextsFit() {
        UIWindowManager* manager = UIWindowManager::Inst();
        if (!manager) return;
        std::vector<engine::Label*> labels;
        manager->gameObject()->GetComponentsInChildren(labels);
        std::vector<Drawn> drawn;
        for (engine::Label* label : labels) {
            if (!label->isActiveAndEnabled() || label->text().empty()) continue;
            auto* window = label->GetComponentInParent<UIWindow>();
            if (!window || !window->IsShow()) continue;
            drawn.push_back(Drawn{window, label, TextArea(*label)});
            const engine::Rect box = label->GetComponent<engine::RectTransform>()->rect();
            const engine::Vector2 size = label->textSize();
            const std::string where = Path(label) + " \"" + label->text() + "\"";
            // a text that fits only by shrinking under 16 px is too small to read
            if (label->bestFit() && label->laidOutFontSize() < std::min(label->fontSize(), 16)) {
                ADD_FAILURE() << where << " shrinks from " << label->fontSize() << " to " << label->laidOutFontSize();
            }
            if (box.width > 0.0f) EXPECT_LE(size.x, box.width + 1.0f) << where << " runs out of its box on the right";
            // one line may stand a little over a tight box; a wrapped text must not run below it
            if (box.height > 0.0f && label->lineCount() > 1 &&
                label->verticalOverflow() == engine::VerticalOverflow::Overflow) {
                EXPECT_LE(size.y, box.height + 0.25f * static_cast<float>(label->laidOutFontSize()))
                    << where << " runs out of its box below";
            }
        }
        ExpectTextsApart(drawn);
    }
    struct Drawn {
        const UIWindow* window;
        engine::Label* label;
        engine::Rect area;
    };
    // Where the label's letters stand on the canvas: its text block placed in its box by its
    // alignment, without the lines' leading above and below (a quarter of the size each).
    static engine::Rect TextArea(engine::Label& label) {
        const engine::Rect box = label.GetComponent<engine::RectTransform>()->rect();
        const engine::Vector2 size = label.textSize();
        const int anchor = static_cast<int>(label.alignment());
        const float column = static_cast<float>(anchor % 3) * 0.5f;
        const float row = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
        const float x = box.x + (box.width - size.x) * column;
        const float y = box.y + (box.height - size.y) * row;
        const float leading = std::min(0.25f * static_cast<float>(label.laidOutFontSize()), 0.25f * size.y);
        const engine::Vector3 a = label.transform()->TransformPoint({x, y + leading, 0.0f});
        const engine::Vector3 b = label.transform()->TransformPoint({x + size.x, y + size.y - leading, 0.0f});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // Two texts of one window whose letters cross.
    static void ExpectTextsApart(const std::vector<Drawn>& drawn) {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& a = drawn[i];
                const Drawn& b = drawn[j];
                if (a.window != b.window) continue;
                const float w = std::min(a.area.x + a.area.width, b.area.x + b.area.width) - std::max(a.area.x, b.area.x);
                const float h = std::min(a.area.y + a.area.height, b.area.y + b.area.height) - std::max(a.area.y, b.area.y);
                const float line = std::min(a.area.height, b.area.height);
                if (w > 0.1f * line && h > 0.0f) {
                    ADD_FAILURE() << Path(a.label) << " \"" << a.label->text() << "\" crosses " << Path(b.label) << " \""
                                  << b.label->text() << "\"";
                }
            }
        }
    }
    // where the rectangle stands on the canvas
    static engine::Rect CanvasRect(const engine::RectTransform& rect) {
        const engine::Rect box = rect.rect();
        const engine::Vector3 a = rect.transform()->TransformPoint({box.x, box.y, 0.0f});
        const engine::Vector3 b = rect.transform()->TransformPoint({box.x + box.width, box.y + box.height, 0.0f});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    static bool Cross(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    static std::string Path(const engine::Component* c) {
        std::string path;
        for (const engine::Transform* t = c->transform(); t; t = t->parent()) {
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
            if (t->GetComponent<UIWindow>()) break;
        }
        return path;
    }

    // the hub's panel of the first character with its Play, as a tap on the character opens it
    static void OpenCharPanel() {
        LobbyManager* lobby = LobbyManager::Inst();
        ASSERT_FALSE(lobby->CharList.empty());
        LobbyChar* first = lobby->CharList.front().get();
        testing_support::TapWorld(first->transform()->position() + engine::Vector3(0.0f, 1.4f, 0.0f));
        ASSERT_TRUE(Hub()->IsOpenAreaChar);
        Frames(60);
    }
    // the tutorial's overlay showing the step, its text typed out
    static void ShowTutorialStep(int step) {
        auto* overlay = UIWindowManager::Find<UIWindowTutorial>();
        ASSERT_NE(overlay, nullptr);
        const TutorialInfo* row = TUTORIAL_INFO::Get(step);
        ASSERT_NE(row, nullptr);
        overlay->Play(*row, nullptr);
        // the typing starts after the box has come in; its end shows the next mark
        ASSERT_TRUE(RunUntil([overlay] { return overlay->Msg->IsTyping(); }));
        ASSERT_TRUE(RunUntil([overlay] { return !overlay->Msg->IsTyping() && overlay->NextBlink->gameObject()->activeSelf(); }));
        Frames(10);
    }
    static UIWindowLobbyMain* Hub() { return UIWindowManager::Find<UIWindowLobbyMain>(); }
    static LayoutItemShop* ShopCell(UIWindowShop& shop, const std::string& id) {
        for (const auto& cell : shop.LayoutItemList) {
            if (cell && cell->Data && cell->Data->ProductID() == id) return cell.get();
        }
        return nullptr;
    }
};

TEST_F(Screens, TheTitleThePrologueAndTheLoading) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
    UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
    ASSERT_TRUE(RunUntil([title] { return title->TabToStart->gameObject()->activeInHierarchy(); }, 3000));
    Keep("title");

    title->OnLanguage();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowLanguage>());
    Frames(20);
    Keep("language");
    UIWindowManager::Close<UIWindowLanguage>();

    UIWindowManager::Show<UIWindowSpec>();
    Frames(20);
    Keep("quality");
    UIWindowManager::Close<UIWindowSpec>();

    auto* prologue = UIWindowManager::Show<UIWindowOpening>();
    ASSERT_NE(prologue, nullptr);
    ASSERT_TRUE(RunUntil([prologue] { return prologue->Touch->gameObject()->activeInHierarchy(); }, 60 * 25));
    Keep("prologue");
    prologue->Close();

    Loading<UIWindowLoadingMain>::AsyncLoading(eScene::Lobby);
    ASSERT_TRUE(RunUntil([] { return UIWindowManager::IsShow<UIWindowLoadingMain>(); }));
    Frames(20);
    Keep("loading");
}

TEST_F(Screens, TheLobbyAndEveryWindowItOpens) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.SetGold(12345); user.SetMana(678); }));
    Frames(30);
    Keep("lobby");
    // a step of the first-play tutorial, its circle over the training button
    ShowTutorialStep(2);
    Keep("tutorial");
    UIWindowManager::Close<UIWindowTutorial>();
    Frames(10);
    OpenCharPanel();
    Keep("lobby-hub");

    struct Window {
        const char* name;
        const char* screen;
    };
    for (const Window& w : {Window{"UIWindowCharacter", "character"}, Window{"UIWindowCollection", "collection"},
                            Window{"UIWindowTraining", "training"}, Window{"UIWindowChallenge", "challenge"},
                            Window{"UIWindowOption", "options"}, Window{"UIWindowAbout", "about"},
                            Window{"UIWindowQuenvarold", "other-games"}, Window{"UIWindowShop", "shop"},
                            Window{"UIWindowEquipment", "equipment"}}) {
        UIWindow* window = KeepWindow(w.name, w.screen);
        if (window) window->Close();
        Frames(2);
    }

    // the skins from the character window
    auto* character = UIWindowManager::Show<UIWindowCharacter>();
    ASSERT_NE(character, nullptr);
    character->OnChangeSkin();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowCharacterSkin>());
    Frames(30);
    Keep("skin");
    UIWindowManager::CloseAllPopupWin();
    Frames(10);

    // the shop's tooltip, its confirmation and the reveal of what was bought
    Hub()->OnShop();
    auto* shop = UIWindowManager::Find<UIWindowShop>();
    ASSERT_TRUE(shop && shop->IsShow());
    Frames(10);
    // a store purchase waiting for its answer: every price carries the busy mark
    GameUtil::SetWaitShop(true);
    Frames(30);
    Keep("shop-waiting");
    GameUtil::SetWaitShop(false);
    LayoutItemShop* elite = ShopCell(*shop, "1004");
    ASSERT_NE(elite, nullptr);
    elite->InfoBtn->Click();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowTooltip>());
    Frames(10);
    Keep("tooltip");
    UIWindowManager::Close<UIWindowTooltip>();
    LayoutItemShop* chest = ShopCell(*shop, "1001");
    ASSERT_NE(chest, nullptr);
    chest->Btn->Click();
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    ASSERT_TRUE(confirm && confirm->IsAsking());
    Frames(20);
    Keep("shop-confirm");
    confirm->OnOK();
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_TRUE(reveal && reveal->IsShow());
    ASSERT_TRUE(RunUntil([reveal] { return !reveal->IsPlaying && reveal->GroupBtn->alpha() == 1.0f; }));
    Keep("reveal");
    reveal->OnHome();
    UIWindowManager::CloseAllPopupWin();
    Frames(10);

    // the common windows over the lobby: the message box, a toast, the waiting mark, the
    // challenge banner and the advertisement
    MESSAGE::Show(eMessageType::OKCancel, STRING::Get("txt_game_return_start_scene"));
    Frames(20);
    Keep("message");
    UIWindowManager::Close<UIWindowMessage>();
    NOTICE::Show(STRING::Get("txt_not_enough_gold"));
    Frames(20);
    Keep("toast");
    Frames(300);
    UIWindowWaiting::SHOW(STRING::Get("txt_social_saving"));
    Frames(60);
    Keep("waiting");
    UIWindowWaiting::CLOSE();
    ASSERT_TRUE(LobbyMain::ChallengeAlarm);
    LobbyMain::ChallengeAlarm(*CHALLENGE_INFO::Get("CH_ALL_01"));
    auto* alarm = UIWindowManager::Find<UIWindowChallengeAlarm>();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(RunUntil([alarm] { return alarm->Body->anchoredPosition().y == 0.0f; }));
    Keep("challenge-banner");
    ASSERT_TRUE(UIWindowLobbyHud::Inst);
    for (const engine::Label* counter : {UIWindowLobbyHud::Inst->Gold.get(), UIWindowLobbyHud::Inst->Mana.get()}) {
        const auto* plate = counter->transform()->parent()->GetComponent<engine::RectTransform>();
        EXPECT_FALSE(Cross(CanvasRect(*alarm->Body), CanvasRect(*plate))) << "the banner covers " << plate->gameObject()->name();
    }
    ASSERT_TRUE(RunUntil([alarm] { return !alarm->gameObject()->activeSelf(); }));
    UIAdPresenter ads;
    bool answered = false;
    ads.Present(engine::AdKind::Rewarded, 5.0f, [&answered](engine::AdPresenter::Outcome) { answered = true; });
    Frames(10);
    Keep("advert");
    std::vector<UIWindowAd*> advert;
    UIWindowManager::Inst()->gameObject()->GetComponentsInChildren(advert);
    ASSERT_EQ(advert.size(), 1u);
    advert.front()->OnCloseEarly();
    Frames(2);
    EXPECT_TRUE(answered);
}

TEST_F(Screens, TheLobbysTextsInEveryLanguage) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.SetGold(12345); }));
    for (const auto& entry : EnumEntries<eLanguage>()) {
        const std::string code = LanguageCode(entry.value);
        SCOPED_TRACE(code);
        // the lobby made anew in the language, as a restart makes it: the scene's texts (the
        // chosen character's line over its head) are set when they show
        USER::Option().Language = entry.value;
        ASSERT_TRUE(ReenterLobby());
        Frames(10);
        OpenCharPanel();
        Keep("lobby-hub-" + code);
        for (const auto& [window, screen] : {std::pair{"UIWindowCharacter", "character"}, std::pair{"UIWindowTraining", "training"},
                                             std::pair{"UIWindowChallenge", "challenge"}, std::pair{"UIWindowEquipment", "equipment"}}) {
            UIWindow* shown = KeepWindow(window, std::string(screen) + "-" + code, 20);
            if (shown) shown->Close();
            Frames(2);
        }
        ShowTutorialStep(1);
        Keep("tutorial-" + code);
        UIWindowManager::Close<UIWindowTutorial>();
    }
}

TEST_F(Screens, TheRunsWindows) {
    Play(2500, nullptr, false);
    Frames(30);
    Keep("run-weapon");
    ASSERT_TRUE(RunUntil([] {
        testing_support::AnswerWeaponChoice();
        return WorldMain::IsValid() && World().IsStart;
    }, 2400));
    Frames(60);
    Keep("run-hud");

    PlayData* run = PlayData::Inst();
    run->MainCharData.SetLevel(run->UpgradeJobLV);
    run->MainCharData.SetPoint(3);
    auto* statUp = static_cast<UIWindowCharStatUp*>(KeepWindow("UIWindowCharStatUp", "run-levelup", 20));
    ASSERT_NE(statUp, nullptr);
    statUp->OnUpgradeJob();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowUpgradeJob>());
    Frames(20);
    Keep("run-job");
    UIWindowManager::Close<UIWindowUpgradeJob>();
    statUp->Close();

    World().OnEsc();
    auto* pause = UIWindowManager::Find<UIWindowPause>();
    ASSERT_TRUE(pause && pause->IsShow());
    Frames(20);
    Keep("run-pause");
    pause->OnOption();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowGameOption>());
    Frames(20);
    Keep("run-options");
    UIWindowManager::Close<UIWindowGameOption>();
    pause->Close();
    Frames(5);

    run->SetViewer(23456);
    UIWindowGameOver* over = Die();
    ASSERT_NE(over, nullptr);
    Frames(20);
    Keep("run-revival");
    over->OnResult();
    auto* result = UIWindowManager::Find<UIWindowGameResult>();
    ASSERT_TRUE(result && result->IsShow());
    ASSERT_TRUE(RunUntil([result] { return result->LobbyBtn->gameObject()->activeSelf(); }, 900));
    Keep("run-result");
    result->Close();

    UIWindowManager::Show("UIWindowEndingScene");
    auto* ending = UIWindowManager::Find<UIWindowEndingScene>();
    ASSERT_TRUE(ending && ending->IsShow());
    Frames(70);
    Keep("run-ending");
}

}  // namespace
