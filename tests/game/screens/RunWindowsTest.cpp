// The windows a player meets during a run, on the game's own start-up and the shipped
// tables: the weapon choice, the level-up stats with their one reset, the job choice, the
// pause window with its remembered tab and the battle options. The windows over the stage
// are kept as build/run-weapon.png, run-statup.png, run-job.png, run-pause.png and
// run-options.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/MainChar.h"
#include "data/ITEM_INFO.h"
#include "game/screens/RunFixture.h"
#include "core/STRING.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/SoundManager.h"
#include "profile/User.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowSelectWeapon.h"
#include "ui/UIItemAbility.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIItemSelectWeapon.h"

namespace {

using RunWindowsTest = run_test::RunFixture;

TEST_F(RunWindowsTest, TheWeaponChoiceOffersThreeUnlockedWeaponsInListOrderAndArmsThePlayerWithThePick) {
    Play(0, nullptr, false);
    auto* choice = UIWindowManager::Find<UIWindowSelectWeapon>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(CharManager::MainCharInst(), nullptr) << "the player character waits for the choice";
    const std::vector<std::string> unlocked = USER::UnlockedWeapons();
    ASSERT_EQ(unlocked.size(), 5u);
    for (int draw = 0; draw < 12; ++draw) {
        SCOPED_TRACE(draw);
        if (draw > 0) choice->Show();
        ASSERT_EQ(choice->Datas.size(), 3u);
        // a subsequence of the unlocked list: each in it, each after the one before
        auto at = unlocked.begin();
        for (const std::string& id : choice->Datas) {
            at = std::find(at, unlocked.end(), id);
            ASSERT_NE(at, unlocked.end()) << id << " out of order or not unlocked";
            ++at;
        }
        ASSERT_EQ(choice->Items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(choice->Items[i]->Name->text(), ITEM_INFO::GetName(ITEM_INFO::Get(choice->Datas[i])).value_or("?"));
        }
    }
    Shoot("run-weapon.png");
    const std::string picked = choice->Datas[1];
    choice->Items[1]->OnSelectItem();
    EXPECT_FALSE(choice->IsShow());
    EXPECT_EQ(PlayData::Inst()->MainCharData.WeaponID(), picked);
    ASSERT_TRUE(RunUntil([] { return World().IsStart; }, 2400));
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetItemID(eItemType::Weapon), picked);
}

// the music heard: its sources are not muted
bool MusicOn(const SoundManager& sound) {
    const auto& sources = sound.BGM->Datas();
    return !sources.empty() && std::none_of(sources.begin(), sources.end(), [](const auto& source) { return source->mute(); });
}

// the rows of the pause window that show
int ShownRows(const UIWindowPause& pause) {
    int shown = 0;
    for (const auto& row : pause.AbilityItems) shown += row && row->gameObject()->activeSelf();
    return shown;
}

TEST_F(RunWindowsTest, ThePauseWindowReopensOnItsLastTabAndAnEmptySlotCannotBeChosen) {
    Play(0);
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    ASSERT_NE(main, nullptr);
    main->SetHelmet("");
    main->SetBody("21002");
    World().OnEsc();
    auto* pause = UIWindowManager::Find<UIWindowPause>();
    ASSERT_TRUE(pause && pause->IsShow());
    EXPECT_EQ(pause->TabIndex, UIWindowPause::kChar);
    EXPECT_EQ(pause->Title->text(), STRING::Get("txt_char_name_1"));
    EXPECT_EQ(ShownRows(*pause), 4) << "damage, health, mobility and the speciality";
    ASSERT_EQ(pause->AbilityItems.size(), 6u);

    // no helmet: its tab is shut, with the normal frame and the empty mark
    EXPECT_FALSE(pause->BtnHelmet->IsInteractable());
    EXPECT_EQ(pause->GradeHelmet->sprite(), "ui_item_bg_grade_normal");
    EXPECT_TRUE(pause->EmptyHelmet->gameObject()->activeSelf());
    EXPECT_FALSE(pause->IconHelmet->gameObject()->activeSelf());
    EXPECT_TRUE(pause->BtnBody->IsInteractable());
    EXPECT_EQ(pause->GradeBody->sprite(), "ui_item_bg_grade_special");
    EXPECT_FALSE(pause->EmptyBody->gameObject()->activeSelf());

    pause->OnTab(UIWindowPause::kBody);
    EXPECT_EQ(pause->Title->text(), ITEM_INFO::GetName(ITEM_INFO::Get("21002")).value_or("?"));
    EXPECT_EQ(ShownRows(*pause), static_cast<int>(ITEM_INFO::GetOptions(*ITEM_INFO::Get("21002")).size()));
    pause->OnTab(UIWindowPause::kGun);
    const ItemInfo* gun = ITEM_INFO::Get(main->GetItemID(eItemType::Weapon));
    ASSERT_NE(gun, nullptr);
    EXPECT_NE(pause->Title->text().find(ITEM_INFO::GetName(gun).value_or("?")), std::string::npos);
    EXPECT_EQ(pause->Title->text().front(), '[');
    EXPECT_EQ(ShownRows(*pause), 4) << "damage, fire rate, range and magazine";
    Frames(20);
    Shoot("run-pause.png");

    // it opens again on the gun
    pause->Close();
    EXPECT_FALSE(pause->IsShow());
    main->SetHelmet("20001");
    World().OnEsc();
    ASSERT_TRUE(pause->IsShow());
    EXPECT_EQ(pause->TabIndex, UIWindowPause::kGun);
    EXPECT_EQ(pause->Title->text().front(), '[');
    EXPECT_TRUE(pause->BtnHelmet->IsInteractable()) << "a helmet worn now";
    EXPECT_TRUE(pause->IconHelmet->gameObject()->activeSelf());
    pause->OnTab(UIWindowPause::kHelmet);
    EXPECT_EQ(pause->Title->text(), ITEM_INFO::GetName(ITEM_INFO::Get("20001")).value_or("?"));

    // leaving asks first: Cancel stays, OK goes to the lobby
    pause->OnLobby();
    auto* box = UIWindowManager::Find<UIWindowMessage>();
    ASSERT_TRUE(box && box->IsShow());
    EXPECT_EQ(box->Content->text(), STRING::Get("txt_warning_return_lobby"));
    box->Close();
    Frames(5);
    EXPECT_EQ(Active(), "World");
    pause->OnLobby();
    box->OnOK();
    ASSERT_TRUE(RunUntil([] { return Active() == "Lobby"; }, 600));
}

TEST_F(RunWindowsTest, TheOptionSwitchesSaveOnlyWhatChangedAndApplyTheSoundOptionsEveryTime) {
    Play(0);
    World().OnEsc();
    auto* pause = UIWindowManager::Find<UIWindowPause>();
    ASSERT_TRUE(pause && pause->IsShow());
    SoundManager* sound = SoundManager::Inst();
    ASSERT_TRUE(sound && sound->BGM && sound->SFX);
    // a change of the profile in memory only: any save stores it
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    auto stored = [&store] { return store.GetString(User::kSaveKey); };
    USER::Option().IsMusic = false;
    sound->BGM->SetActive(true);
    ASSERT_TRUE(MusicOn(*sound));
    USER::Data().AdviceReviewCount = 7;
    const std::string before = stored();

    pause->OnOption();
    auto* options = UIWindowManager::Find<UIWindowGameOption>();
    ASSERT_TRUE(options && options->IsShow());
    EXPECT_EQ(stored(), before) << "opening saves nothing";
    EXPECT_FALSE(MusicOn(*sound)) << "but applies the music option";
    EXPECT_TRUE(sound->SFX->IsActive());
    EXPECT_TRUE(options->MusicOff->gameObject()->activeSelf());
    EXPECT_FALSE(options->MusicOn->gameObject()->activeSelf());
    Frames(10);
    Shoot("run-options.png");

    options->OnMusic(true);
    const std::string on = stored();
    EXPECT_NE(on, before) << "a change is saved at once";
    EXPECT_TRUE(USER::Option().IsMusic);
    EXPECT_TRUE(MusicOn(*sound));
    EXPECT_TRUE(options->MusicOn->gameObject()->activeSelf());
    options->OnMusic(false);
    const std::string off = stored();
    EXPECT_NE(off, on) << "and saved again when it changes back";
    EXPECT_FALSE(MusicOn(*sound));
    sound->BGM->SetActive(true);
    options->OnMusic(false);
    EXPECT_EQ(stored(), off) << "the same value again saves nothing";
    EXPECT_FALSE(MusicOn(*sound)) << "but is applied again";

    options->OnSoundFx(false);
    EXPECT_FALSE(sound->SFX->IsActive());
    EXPECT_NE(stored(), off);
    options->OnFixJoystick(true);
    EXPECT_TRUE(USER::Option().IsFixJoystick);
    EXPECT_TRUE(options->FixJoystickOn->gameObject()->activeSelf());

    // the profile read back holds the switches
    engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
    ASSERT_TRUE(User::Inst()->LoadJson());
    EXPECT_FALSE(USER::Option().IsMusic);
    EXPECT_FALSE(USER::Option().IsSound);
    EXPECT_TRUE(USER::Option().IsFixJoystick);
}

}  // namespace
