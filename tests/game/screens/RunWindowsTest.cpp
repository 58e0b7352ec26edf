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
#include "data/CHAR_LV_INFO.h"
#include "data/ITEM_INFO.h"
#include "game/screens/RunFixture.h"
#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "core/eLanguage.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/SoundManager.h"
#include "profile/User.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "data/records/UpgradeJobInfo.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowSelectWeapon.h"
#include "screens/UIWindowUpgradeJob.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIItemUpgradeJob.h"
#include "data/ABILITY_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/records/SkillInfo.h"
#include "data/records/WeaponInfo.h"
#include "ui/UIItemAbility.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIItemSelectWeapon.h"

namespace {

using Outcome = engine::AdPresenter::Outcome;
using RunWindowsTest = run_test::RunFixture;

// Play is told not to answer, so it returns as soon as the weapon choice shows and the stage has
// not started. What is offered may differ from one showing to the next, so the test checks rules
// that hold for any offer, over twelve showings, and then picks one and lets the run start.
TEST_F(RunWindowsTest, TheWeaponChoiceOffersThreeUnlockedWeaponsInListOrderAndArmsThePlayerWithThePick) {
    Play(0, nullptr, false);
    auto* choice = UIWindowManager::Find<UIWindowSelectWeapon>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(CharManager::MainCharInst(), nullptr) << "the player character waits for the choice";
    const std::vector<std::string> unlocked = USER::UnlockedWeapons();
    ASSERT_EQ(unlocked.size(), 5u);
    for (int draw = 0; draw < 12; ++draw) {
        SCOPED_TRACE(draw);
        // The first pass checks the offer the run itself made; each later pass shows the same
        // window again to get another.
        if (draw > 0) choice->Show();
        ASSERT_EQ(choice->Datas.size(), 3u);
        // a subsequence of the unlocked list: each in it, each after the one before
        auto at = unlocked.begin();
        // With A B C D E unlocked and B D E offered, the search finds B, goes on from C to D, then
        // from E to E. An offer of D then B would search from E, reach the end and fail.
        for (const std::string& id : choice->Datas) {
            at = std::find(at, unlocked.end(), id);
            ASSERT_NE(at, unlocked.end()) << id << " out of order or not unlocked";
            // Stepping past the match makes a repeated id fail too. The assertion above has
            // already ruled out the end, so the step stays in range.
            ++at;
        }
        ASSERT_EQ(choice->Items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // A missing name is compared as "?" rather than read from an empty optional.
            EXPECT_EQ(choice->Items[i]->Name->text(), ITEM_INFO::GetName(ITEM_INFO::Get(choice->Datas[i])).value_or("?"));
        }
    }
    Shoot("run-weapon.png");
    // The id is copied before the pick, so the later checks do not depend on what the window does
    // with its list.
    const std::string picked = choice->Datas[1];
    choice->Items[1]->OnSelectItem();
    EXPECT_FALSE(choice->IsShow());
    EXPECT_EQ(PlayData::Inst()->MainCharData.WeaponID(), picked);
    // The stage starts only some frames after the pick, so this waits up to 2400 frames, twice the
    // usual limit, and goes on as soon as it has started.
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
    // The gear is set before OnEsc opens the window, so the opening itself has to read one empty
    // slot and one filled slot.
    main->SetHelmet("");
    main->SetBody("21002");
    World().OnEsc();
    auto* pause = UIWindowManager::Find<UIWindowPause>();
    ASSERT_TRUE(pause && pause->IsShow());
    EXPECT_EQ(pause->TabIndex, UIWindowPause::kChar);
    EXPECT_EQ(pause->Title->text(), STRING::Get("txt_char_name_1"));
    EXPECT_EQ(ShownRows(*pause), 4) << "damage, health, mobility and the speciality";
    // Six rows exist and four showed above, so the character tab has to hide the rows it does not
    // use.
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
    // The expected count comes from the item's own table row, so it follows the table when the
    // item's options change.
    EXPECT_EQ(ShownRows(*pause), static_cast<int>(ITEM_INFO::GetOptions(*ITEM_INFO::Get("21002")).size()));
    pause->OnTab(UIWindowPause::kGun);
    const ItemInfo* gun = ITEM_INFO::Get(main->GetItemID(eItemType::Weapon));
    ASSERT_NE(gun, nullptr);
    // The gun's title has a part in front of the name, starting with a bracket, so the name is
    // searched for inside the title instead of being compared with the whole of it.
    EXPECT_NE(pause->Title->text().find(ITEM_INFO::GetName(gun).value_or("?")), std::string::npos);
    EXPECT_EQ(pause->Title->text().front(), '[');
    EXPECT_EQ(ShownRows(*pause), 4) << "damage, fire rate, range and magazine";
    Frames(20);
    Shoot("run-pause.png");

    // it opens again on the gun
    pause->Close();
    EXPECT_FALSE(pause->IsShow());
    // The helmet is put on while the window is closed. The next opening must therefore refresh the
    // helmet slot and still keep the remembered gun tab.
    main->SetHelmet("20001");
    World().OnEsc();
    ASSERT_TRUE(pause->IsShow());
    EXPECT_EQ(pause->TabIndex, UIWindowPause::kGun);
    // The title is checked as well as the index, since the tab's content has to be that of the gun
    // too.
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
    // Closing the box stands for Cancel. The five frames after it give a wrongly started scene
    // change time to show.
    box->Close();
    Frames(5);
    EXPECT_EQ(Active(), "World");
    pause->OnLobby();
    // The same box is used again for the second question; this time OK is pressed, and the change
    // of scene gets up to 600 frames.
    box->OnOK();
    ASSERT_TRUE(RunUntil([] { return Active() == "Lobby"; }, 600));
}

// Two things are watched side by side: the stored text of the profile, which tells whether a save
// took place, and the live sound, which tells whether an option was applied. Before some steps the
// two are set to disagree, so that an option applied again without a change can be seen.
TEST_F(RunWindowsTest, TheOptionSwitchesSaveOnlyWhatChangedAndApplyTheSoundOptionsEveryTime) {
    Play(0);
    World().OnEsc();
    auto* pause = UIWindowManager::Find<UIWindowPause>();
    ASSERT_TRUE(pause && pause->IsShow());
    SoundManager* sound = SoundManager::Inst();
    ASSERT_TRUE(sound && sound->BGM && sound->SFX);
    // a change of the profile in memory only: any save stores it
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    // Reads the stored text anew at each call, so comparing two results shows whether a save with
    // other content came between them.
    auto stored = [&store] { return store.GetString(User::kSaveKey); };
    USER::Option().IsMusic = false;
    // The option is off while the music is made to play, so the opening of the window has
    // something to correct.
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
    // The music is switched on behind the option's back. The option is already off, so the next
    // call changes no setting, and silence afterwards can only come from applying it again.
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

// Opens the level-up window, also after it was closed, and gives null when it is missing or does
// not show, so a caller can assert on the result.
UIWindowCharStatUp* OpenStatUp() {
    UIWindowManager::Show("UIWindowCharStatUp");
    auto* window = UIWindowManager::Find<UIWindowCharStatUp>();
    return window && window->IsShow() ? window : nullptr;
}

// A face that is not set counts as hidden.
bool Shows(const engine::Ref<engine::RectTransform>& face) { return face && face->gameObject()->activeSelf(); }

TEST_F(RunWindowsTest, TheLevelUpWindowShowsItsStatsAndTheWayToTheJobLevel) {
    Play(0);
    PlayData* run = PlayData::Inst();
    // The job level is read from the run, so the test follows the tables. It must be above 1 for
    // the level just below it to be at least 1.
    const int jobLevel = run->UpgradeJobLV;
    ASSERT_GT(jobLevel, 1);
    run->MainCharData.SetLevel(jobLevel - 1);
    run->MainCharData.SetPoint(5);
    UIWindowCharStatUp* window = OpenStatUp();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->CharStatUpItems.size(), 5u);
    const eOptionType order[] = {eOptionType::Health, eOptionType::Damage, eOptionType::CritChance, eOptionType::Control,
                                 eOptionType::Range};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->CharStatUpItems[i]->CharStatType, order[i]) << i;
    EXPECT_EQ(window->Level->text(), STRING::Get("txt_lv") + "." + std::to_string(jobLevel - 1));
    EXPECT_EQ(window->LP->text(), "5");

    // a row spends the points and the title follows
    UIItemCharStat* health = window->CharStatUpItems[0].get();
    // The cost is read before the upgrade, which may change the price of the next step. With a
    // cost of 1, the 5 points would become 4.
    const int cost = health->CurCost;
    health->OnUpgrade();
    EXPECT_EQ(run->MainCharData.GetCharStatLevel(eOptionType::Health), 1);
    EXPECT_EQ(window->LP->text(), std::to_string(5 - cost));

    // the job block: below the job level, at it, and with a job chosen
    const UIWindowCharStatUp::CharClass& job = window->CharClassComp;
    EXPECT_TRUE(Shows(job.Rect_Progress));
    EXPECT_FALSE(Shows(job.Rect_Do));
    EXPECT_FALSE(Shows(job.Rect_Done));
    EXPECT_EQ(job.Level->text(), "Lv. " + std::to_string(jobLevel - 1) + "/" + std::to_string(jobLevel));
    // Both numbers are cast first, as integer division would give 0. For a job level of 10 the
    // label would read 9/10 and the bar would be filled to 0.9.
    EXPECT_FLOAT_EQ(job.ProgressFill->fillAmount(), static_cast<float>(jobLevel - 1) / static_cast<float>(jobLevel));
    Frames(10);
    Shoot("run-statup.png");
    window->Close();
    // The level changes while the window is closed, so it is the next opening that must swap the
    // progress face for the one that offers the job.
    run->MainCharData.SetLevel(jobLevel);
    window = OpenStatUp();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shows(window->CharClassComp.Rect_Progress));
    EXPECT_TRUE(Shows(window->CharClassComp.Rect_Do));
    window->OnUpgradeJob();
    auto* jobs = UIWindowManager::Find<UIWindowUpgradeJob>();
    ASSERT_TRUE(jobs && jobs->IsShow());
    // The middle job is already selected when the choice opens, so no card needs a press; its id
    // is copied before the choice closes.
    const std::string chosen = jobs->UpgradeJobID;
    jobs->OnUpgrade();
    EXPECT_EQ(run->UpgradeJobID, chosen);
    EXPECT_FALSE(jobs->IsShow());
    EXPECT_TRUE(window->IsShow()) << "back on the level-up window";
    EXPECT_TRUE(Shows(window->CharClassComp.Rect_Done)) << "the run's job choice rewrites the block";
    EXPECT_FALSE(Shows(window->CharClassComp.Rect_Do));
    EXPECT_EQ(window->CharClassComp.Job->text(), UPGRADE_JOB_INFO::GetName(UPGRADE_JOB_INFO::Get(chosen)).value_or("?"));

    // a job level of 0 has no meaningful bar: it shows empty
    UIWindowCharStatUp::CharClass bar = window->CharClassComp;
    // Level 3 of 0 would be a division by zero, infinite in floating point, so the empty bar has
    // to come from a case of its own.
    bar.Progress(3, 0);
    EXPECT_FLOAT_EQ(bar.ProgressFill->fillAmount(), 0.0f);
}

// The presenter holds each ad open until Answer is called, which lets the test act while an ad is
// running. The count of ads shown goes from 0 to 3: one closed early, one watched after its window
// was closed, and one watched with the window open. Only the last may give the points back.
TEST_F(RunWindowsTest, TheStatResetGivesThePointsBackOncePerRunAfterAWatchedAd) {
    Play(0);
    PlayData::MainCharInfo& run = PlayData::Inst()->MainCharData;
    // the points a level-6 run has earned, none spent
    run.SetLevel(6);
    const int earned = CHAR_LV_INFO::GetTotalPoint(6);
    // The raises below need points to spend; a table that gives fewer than 4 stops the test here
    // rather than at a later check.
    ASSERT_GE(earned, 4);
    run.SetPoint(earned);
    UIWindowCharStatUp* window = OpenStatUp();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shows(window->LpResetBtn));
    EXPECT_FALSE(Shows(window->LpResetDisable));

    // nothing raised: the toast and no ad
    window->OnLpReset();
    EXPECT_EQ(Toast(), STRING::Get("txt_fail_reset_char_stat_point"));
    EXPECT_EQ(presenter->shown, 0);

    // Two different rows are raised, so the reset has to clear more than one stat.
    window->CharStatUpItems[1]->OnUpgrade();
    window->CharStatUpItems[4]->OnUpgrade();
    ASSERT_TRUE(run.HasStatPoint());
    const int left = run.Point();
    // Fewer points than were earned proves that the raises were paid for, so the refund checked
    // later is a real change.
    ASSERT_LT(left, earned);

    // an ad closed early changes nothing; one at a time
    window->OnLpReset();
    ASSERT_EQ(presenter->shown, 1);
    EXPECT_FALSE(window->LpResetBtn->GetComponent<engine::Button>()->IsInteractable());
    // The first ad is still unanswered, so this press must not present another. The count stays at
    // 1 and a single callback waits for the answer.
    window->OnLpReset();
    EXPECT_EQ(presenter->shown, 1);
    presenter->Answer(Outcome::ClosedEarly);
    // The outcome gets two frames to reach the window before its state is checked.
    Frames(2);
    EXPECT_TRUE(run.HasStatPoint());
    EXPECT_TRUE(window->LpResetAble);
    EXPECT_TRUE(window->LpResetBtn->GetComponent<engine::Button>()->IsInteractable());

    // a watched ad whose window was closed meanwhile changes nothing either
    Frames(10);
    window->OnLpReset();
    ASSERT_EQ(presenter->shown, 2);
    // The order matters: the window closes while the ad is open, and only then does the ad report
    // that it was watched.
    window->Close();
    presenter->Answer(Outcome::Watched);
    Frames(2);
    EXPECT_TRUE(run.HasStatPoint());
    EXPECT_TRUE(window->LpResetAble);

    // watched on the shown window: the points come back, and the reset is spent for the run
    window = OpenStatUp();
    Frames(10);
    window->OnLpReset();
    ASSERT_EQ(presenter->shown, 3);
    presenter->Answer(Outcome::Watched);
    Frames(2);
    EXPECT_FALSE(run.HasStatPoint());
    // The total must equal what was earned, neither less nor more. With 10 earned and 3 spent, 7
    // are left and the reset brings them back to 10.
    EXPECT_EQ(run.Point(), earned);
    EXPECT_EQ(window->LP->text(), std::to_string(earned));
    EXPECT_EQ(window->CharStatUpItems[1]->CurLevel, 0);
    EXPECT_FALSE(window->LpResetAble);
    EXPECT_FALSE(Shows(window->LpResetBtn));
    EXPECT_TRUE(Shows(window->LpResetDisable));
    // A stat is raised again so that there is something to reset. The refusal below then comes
    // from the spent reset and not from the case where nothing was raised.
    window->CharStatUpItems[0]->OnUpgrade();
    window->Close();
    window = OpenStatUp();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shows(window->LpResetDisable)) << "not offered again in this run";
    window->OnLpReset();
    EXPECT_EQ(presenter->shown, 3);
    EXPECT_TRUE(run.HasStatPoint());
}

TEST_F(RunWindowsTest, TheJobChoicePutsTheRunWeaponsJobInTheMiddleAndShowsEachJobsOptions) {
    Play(0);
    PlayData* run = PlayData::Inst();
    // The run is put exactly at the job level, where the level-up window offers the job choice.
    run->MainCharData.SetLevel(run->UpgradeJobLV);
    UIWindowCharStatUp* window = OpenStatUp();
    ASSERT_NE(window, nullptr);
    window->OnUpgradeJob();
    auto* jobs = UIWindowManager::Find<UIWindowUpgradeJob>();
    ASSERT_TRUE(jobs && jobs->IsShow());
    ASSERT_EQ(jobs->Items.size(), 3u);
    ASSERT_EQ(jobs->Abilitys.size(), 4u);
    const WeaponInfo* weapon = run->MainCharData.WeaponData();
    ASSERT_NE(weapon, nullptr);
    const UpgradeJobInfo* middle = jobs->Items[1]->Data;
    ASSERT_NE(middle, nullptr);
    // The weapon type is compared with the run's own weapon, so the check holds for whichever
    // weapon Play was given.
    EXPECT_EQ(middle->WeaponType, weapon->WeaponType);
    EXPECT_EQ(jobs->UpgradeJobID, middle->UpgradeJobID()) << "the middle job is chosen at first";
    // The lock is hidden on the selected card only, so it also shows which of the three is
    // selected.
    EXPECT_FALSE(jobs->Items[1]->Lock.front()->gameObject()->activeSelf());
    EXPECT_TRUE(jobs->Items[0]->Lock.front()->gameObject()->activeSelf());
    EXPECT_TRUE(jobs->Items[2]->Lock.front()->gameObject()->activeSelf());
    for (const auto& row : jobs->Abilitys) EXPECT_TRUE(row->gameObject()->activeSelf());
    // The pointers are compared, so the row must hold the table's own record for the option and
    // not a copy of it.
    EXPECT_EQ(jobs->Abilitys[0]->Data, ABILITY_INFO::Get(middle->Option1Type));
    const SkillInfo* skill = SKILL_INFO::Get(middle->JobSkill());
    ASSERT_NE(skill, nullptr);
    // The description is two table texts, the skill's name and its explanation, with a line break
    // between them.
    EXPECT_EQ(jobs->SkillDesc->text(), STRING::Get(skill->SkillName()) + "\n" + STRING::Get(skill->Description()));
    Frames(10);
    Shoot("run-job.png");

    // another card shows its job; a job with two options shows two rows
    jobs->SetSelectedClass(jobs->Items[2]->Data);
    EXPECT_EQ(jobs->UpgradeJobID, jobs->Items[2]->Data->UpgradeJobID());
    // A row made by hand gives a job with exactly two options, whatever the tables hold. The two
    // set to None must hide their rows, leaving 2 of the 4.
    UpgradeJobInfo twoOptions;
    twoOptions.Option1Type = eOptionType::Damage;
    twoOptions.Option1Value = 3.0f;
    twoOptions.Option2Type = eOptionType::Health;
    twoOptions.Option2Value = 50.0f;
    twoOptions.Option3Type = eOptionType::None;
    twoOptions.Option4Type = eOptionType::None;
    jobs->SetSelectedClass(&twoOptions);
    int shown = 0;
    for (const auto& row : jobs->Abilitys) shown += row->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);
    jobs->SetSelectedClass(nullptr);
    EXPECT_EQ(shown, 2) << "no row: nothing changes";
}

// Mostly a picture test: each language gets the level-up, job and pause windows as files of their
// own, to be looked at for texts that do not fit. The asserts make sure the windows are open
// before they are drawn.
TEST_F(RunWindowsTest, TheRunWindowsReadInTheLongestLanguages) {
    Play(0);
    PlayData* run = PlayData::Inst();
    run->MainCharData.SetLevel(run->UpgradeJobLV);
    run->MainCharData.SetPoint(3);
    for (eLanguage language : {eLanguage::DEU, eLanguage::RUS}) {
        std::string code(EnumName(language));
        SCOPED_TRACE(code);
        // The lower-case code goes into the file names, as in run-job-deu.png. The cast to
        // unsigned char is needed because tolower is undefined for negative values.
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The language is set before the windows open, and they are closed at the end of each
        // pass, so each opening writes its texts in the new language.
        USER::Option().Language = language;
        UIWindowCharStatUp* window = OpenStatUp();
        ASSERT_NE(window, nullptr);
        Frames(2);
        Shoot("run-statup-" + code + ".png");
        window->OnUpgradeJob();
        auto* jobs = UIWindowManager::Find<UIWindowUpgradeJob>();
        ASSERT_TRUE(jobs && jobs->IsShow());
        Frames(2);
        Shoot("run-job-" + code + ".png");
        // The job choice and the window under it are both closed, so the pause window is drawn
        // over the stage without them.
        jobs->Close();
        window->Close();
        World().OnEsc();
        auto* pause = UIWindowManager::Find<UIWindowPause>();
        ASSERT_TRUE(pause && pause->IsShow());
        // The pause window remembers its last tab, so the character tab is chosen outright before
        // the picture and the check of its description.
        pause->OnTab(UIWindowPause::kChar);
        Frames(2);
        Shoot("run-pause-" + code + ".png");
        // The expected text is looked up while the new language is set, so a description left in
        // the earlier language would fail.
        EXPECT_EQ(pause->Desc->text(), STRING::Get("txt_char_desc_1"));
        pause->Close();
    }
}

}  // namespace
