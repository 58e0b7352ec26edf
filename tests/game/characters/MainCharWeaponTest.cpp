// The player character's weapons: what set-up loads, shots and the magazine, reload timing
// and arithmetic, the swap between gun and sub weapon, ammunition changes and prices,
// grenades and SP items. Leo ("1") carries the SMG 10001 (magazine 30, reserve cap 90, four
// extra magazines) and the pistol 15001 (magazine 12); Beorn ("5") a blade.

#include <gtest/gtest.h>

#include "data/ITEM_INFO.h"
#include "data/records/CharLvInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/MainCharTestSupport.h"

namespace {

using engine::Vector3;

// Follows the rounds between magazine, reserve and hooks. Tests put the character in a known state
// with SetAmmo, whose first argument is the reserve and second the magazine, then fire, reload,
// swap, pick up or pay and compare both counts. A reload has two halves: Reload plays the clips
// and EndReload moves the rounds, so a test may call either one alone. An emptied gun only asks
// for a reload through a hook, which the fixture counts without acting on it. Setting HP to 0
// directly stands for death where refusals are checked.
class MainCharWeaponTest : public main_char_test::MainCharFixture {
protected:
    static std::string Current(engine::SkeletonAnimation* anim, int track) {
        // Tells a missing or unusable skeleton apart from a track that has nothing to play.
        if (!anim || !anim->valid()) return "<none>";
        const engine::TrackEntry* entry = anim->state().GetCurrent(track);
        return entry && entry->animation() ? entry->animation()->name() : "<empty>";
    }
};

TEST_F(MainCharWeaponTest, SetUpLoadsTheGunFullAndTheReserveByMagazines) {
    MainChar* c = MakePlayer();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CurWeaponType, eItemType::Weapon);
    EXPECT_TRUE(c->IsGun);
    EXPECT_FALSE(c->IsPistol);
    ASSERT_NE(c->HeldWeapon(), nullptr);
    EXPECT_EQ(c->HeldWeapon()->ItemID(), "10001");
    EXPECT_EQ(c->CurMagAmmo(), 30);
    // The loaded magazine is counted apart from this: the reserve starts at 60 and gets three of
    // the four magazines, 150 in all. The cap on the next line counts all four, 90 + 120 = 210.
    EXPECT_EQ(c->CurAmmo(), 60 + (4 - 1) * 30) << "start ammunition with four magazines";
    EXPECT_EQ(c->MaxAmmo(), 90 + 30 * 4);
    EXPECT_EQ(c->CurSubMagAmmo, 12);
    EXPECT_EQ(c->CurGrenade(), 3 + 3) << "the grenade's start stock and the character's";
    EXPECT_EQ(c->MaxGrenade(), 3 + 3);
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackAim()), "gun_aim");
    EXPECT_EQ(Current(c->AnimHead.get(), c->AnimTrackAim()), "gun_aim");
    EXPECT_EQ(told.reloadRequests, 0);
}

TEST_F(MainCharWeaponTest, ReloadTopsTheMagazineUpFromTheReserve) {
    MainChar* c = MakePlayer();
    struct Case {
        int mag, reserve, magAfter, reserveAfter;
    };
    // The smaller of the free space and the reserve is moved: 3 of 30 leaves room for 27, so 100
    // drops to 73, while 20 with only 5 in reserve ends at 25. An empty reserve changes nothing.
    for (const Case& k : {Case{20, 5, 25, 0}, Case{3, 100, 30, 73}, Case{0, 0, 0, 0}, Case{0, 12, 12, 0}}) {
        c->SetAmmo(k.reserve, k.mag);
        c->EndReload();
        EXPECT_EQ(c->CurMagAmmo(), k.magAfter) << k.mag << "/" << k.reserve;
        EXPECT_EQ(c->CurAmmo(), k.reserveAfter) << k.mag << "/" << k.reserve;
    }
}

TEST_F(MainCharWeaponTest, AnEmptyGunAsksForAReloadAndNeitherAttacksNorFires) {
    MainChar* c = MakePlayer();
    c->SetAmmo(0, 0);
    // The request is sent even though the reserve is empty as well, so whoever answers it has to
    // check NeedReload.
    EXPECT_EQ(told.reloadRequests, 1) << "an emptied magazine asks at once";
    EXPECT_FALSE(c->IsRemainAmmo());
    EXPECT_FALSE(c->NeedReload()) << "nothing to reload from";
    EXPECT_FALSE(c->Atk(true));
    EXPECT_FALSE(c->FireBullet());
    EXPECT_TRUE(told.launches.empty());
    // Rounds in the reserve alone make both answers true, although the magazine is still empty.
    c->SetAmmo(5, 0);
    EXPECT_TRUE(c->IsRemainAmmo());
    EXPECT_TRUE(c->NeedReload());
}

TEST_F(MainCharWeaponTest, TheShotThatEmptiesTheMagazineAsksForTheReload) {
    MainChar* c = MakePlayer();
    // Two rounds in the magazine, so the first shot shows that no request comes while one is left.
    c->SetAmmo(10, 2);
    EXPECT_TRUE(c->FireBullet());
    EXPECT_EQ(c->CurMagAmmo(), 1);
    EXPECT_EQ(told.reloadRequests, 0);
    EXPECT_TRUE(c->FireBullet());
    EXPECT_EQ(c->CurMagAmmo(), 0);
    EXPECT_EQ(told.reloadRequests, 1) << "in the same call";
    EXPECT_EQ(told.launches.size(), 2u);
    EXPECT_EQ(c->CurAmmo(), 10) << "shots come out of the magazine only";
}

TEST_F(MainCharWeaponTest, ReloadPlaysTheLoopThenTheEndClipAndMovesNoRounds) {
    MainChar* c = MakePlayer();
    c->SetAmmo(50, 4);
    const int track = c->AnimTrackPlay1();
    // The gauge gets the whole second, while the body splits it: the loop for 0.75 s, then the end
    // clip for 0.25 s.
    c->Reload(1.0f);
    ASSERT_EQ(told.reloadGauges.size(), 1u);
    EXPECT_FLOAT_EQ(told.reloadGauges[0], 1.0f);
    EXPECT_TRUE(c->IsReloading());
    EXPECT_EQ(Current(c->AnimBody(), track), "gun_reload");
    EXPECT_EQ(told.shells, 1) << "the empty magazine drops";
    Frames(30);  // 0.5 s: the lead of 1.0 - 0.25 runs
    EXPECT_EQ(Current(c->AnimBody(), track), "gun_reload");
    Frames(20);  // past 0.75 s the end clip plays
    EXPECT_EQ(Current(c->AnimBody(), track), "gun_reloadend");
    // The flag drops when the end clip starts, before the full second is over, so it can't be used
    // to tell that the rounds have moved.
    EXPECT_FALSE(c->IsReloading());
    EXPECT_EQ(c->CurMagAmmo(), 4) << "the rounds move only when the controls complete it";
    // Takes the 26 rounds that were missing: 50 - 26 = 24 stay in the reserve.
    c->EndReload();
    EXPECT_EQ(c->CurMagAmmo(), 30);
    EXPECT_EQ(c->CurAmmo(), 24);
}

TEST_F(MainCharWeaponTest, AReloadShorterThanTheEndClipSpeedsTheEndClipUp) {
    MainChar* c = MakePlayer();
    c->SetAmmo(50, 4);
    // 0.1 s leaves no time for the loop, so the end clip starts at once, played at 0.25 / 0.1 =
    // 2.5 times its speed to fit.
    c->Reload(0.1f);
    const engine::TrackEntry* entry = c->AnimBody()->state().GetCurrent(c->AnimTrackPlay1());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation()->name(), "gun_reloadend");
    EXPECT_NEAR(entry->timeScale, 0.25f / 0.1f, 1e-4f);
    EXPECT_FALSE(c->IsReloading());
}

TEST_F(MainCharWeaponTest, AFullMagazineOrADeadCharacterDoesNotReloadAndAStopMovesNothing) {
    MainChar* c = MakePlayer();
    // Set-up left the magazine full, so the call is refused before the gauge starts.
    c->Reload(1.0f);
    EXPECT_TRUE(told.reloadGauges.empty()) << "full magazine";
    c->SetAmmo(50, 4);
    c->Reload(1.0f);
    EXPECT_TRUE(c->IsReloading());
    c->StopReload();
    EXPECT_FALSE(c->IsReloading());
    // At least one, because this test does not fix how often the gauge is told to stop.
    EXPECT_GE(told.reloadGaugeStops, 1);
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackPlay1()), "<empty>");
    EXPECT_EQ(c->CurMagAmmo(), 4);
    // The magazine still holds 4 of 30, so being dead is the only reason left to refuse.
    c->HP = 0;
    c->Reload(1.0f);
    EXPECT_FALSE(c->IsReloading()) << "dead";
}

TEST_F(MainCharWeaponTest, SwapTogglesGunAndPistolWithTheirClipsLaserAndMagazine) {
    MainChar* c = MakePlayer();
    ASSERT_TRUE(c->Laser);
    c->SetAmmo(50, 4);
    // Started so that the swap has a reload to break off.
    c->Reload(1.0f);
    c->SwapWeapon();
    EXPECT_FALSE(c->IsReloading()) << "a swap stops the reload";
    EXPECT_EQ(c->CurWeaponType, eItemType::SubWeapon);
    EXPECT_FALSE(c->IsGun);
    EXPECT_TRUE(c->IsPistol);
    EXPECT_FALSE(c->Laser->enabled());
    EXPECT_EQ(c->CurWeaponData()->ItemID(), "15001");
    EXPECT_EQ(c->GetCurMagAmmo(), 12);
    EXPECT_EQ(c->GetMaxMagAmmo(), 12);
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackAim()), "pistol_aim");
    // The three tracks work side by side: the change-over clip plays once over the new idle and
    // aim clips, which are already set below it.
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackPlay1()), "gun_to_pistol");
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackBase()), "pistol_idle");
    EXPECT_TRUE(c->FireBullet());
    EXPECT_EQ(c->CurSubMagAmmo, 11);
    EXPECT_EQ(c->CurMagAmmo(), 4) << "the gun's magazine is untouched";
    // Written straight to the field, so the pistol is empty without firing the eleven rounds left.
    c->CurSubMagAmmo = 0;
    EXPECT_TRUE(c->NeedReload());
    c->EndReload();
    EXPECT_EQ(c->CurSubMagAmmo, 12) << "the pistol refills without a reserve";
    c->SwapWeapon();
    EXPECT_EQ(c->CurWeaponType, eItemType::Weapon);
    EXPECT_TRUE(c->IsGun);
    EXPECT_FALSE(c->IsPistol);
    EXPECT_TRUE(c->Laser->enabled());
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackPlay1()), "pistol_to_gun");
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackAim()), "gun_aim");
    c->SwapWeapon(eItemType::Grenade);
    EXPECT_EQ(c->CurWeaponType, eItemType::Weapon) << "only the two weapons are taken";
    c->HP = 0;
    c->SwapWeapon();
    EXPECT_EQ(c->CurWeaponType, eItemType::Weapon) << "the dead do not swap";
}

TEST_F(MainCharWeaponTest, ABladeAlwaysHoldsOneRoundAndShakesOnlyWhenItLands) {
    MainChar* c = MakePlayer("5");
    // The blade is this character's sub weapon, so it comes into hand only after a swap.
    c->SwapWeapon();
    EXPECT_FALSE(c->IsGun);
    EXPECT_FALSE(c->IsPistol);
    EXPECT_EQ(c->AnimClip_Atk(), eAnimClipType::Swd_Atk);
    EXPECT_EQ(c->AnimClip_Reload(), eAnimClipType::None);
    for (int swing = 0; swing < 3; ++swing) {
        EXPECT_TRUE(c->FireBullet());
        // The getter answers 1 for a blade whatever the stored count is. Without that the second
        // swing would find an empty magazine and be refused.
        EXPECT_EQ(c->GetCurMagAmmo(), 1);
    }
    EXPECT_EQ(told.reloadRequests, 0) << "a blade never asks for a reload";
    EXPECT_EQ(c->CurSubMagAmmo, 0) << "the stored count drops";
}

TEST_F(MainCharWeaponTest, AmmunitionPickUpsFillTheReserveAndGiveBackTheRest) {
    MainChar* c = MakePlayer();
    const int cap = c->MaxAmmo();
    struct Case {
        int reserve, count, left, reserveAfter;
    };
    // The return value is what did not fit: with room for 5, a pick-up of 10 fills the reserve and
    // gives 5 back; at the cap all 10 come back.
    for (const Case& k : {Case{cap, 10, 10, cap}, Case{cap - 5, 10, 5, cap}, Case{0, 30, 0, 30}, Case{10, 0, 0, 10}}) {
        // The full magazine keeps these cases free of reload requests, which the check after the
        // loop relies on.
        c->SetAmmo(k.reserve, 30);
        EXPECT_EQ(c->AddAmmo(k.count), k.left) << k.reserve << "+" << k.count;
        EXPECT_EQ(c->CurAmmo(), k.reserveAfter);
    }
    EXPECT_EQ(told.reloadRequests, 0);
    c->SetAmmo(0, 0);
    EXPECT_EQ(told.reloadRequests, 1);
    // The rounds go to the reserve and the magazine stays empty, so the request is made again.
    c->AddAmmo(20);
    EXPECT_EQ(told.reloadRequests, 2) << "rounds into an empty gun ask for a reload";
}

TEST_F(MainCharWeaponTest, GrenadesArePickedUpToTheCapAndPaidWithoutGoingBelowNone) {
    MainChar* c = MakePlayer();
    ASSERT_EQ(c->MaxGrenade(), 6);
    struct Case {
        int carried, count, left, after;
    };
    // above the cap (a start stock larger than the cap): a pick-up neither adds nor takes
    for (const Case& k : {Case{3, -2, 0, 1}, Case{6, 2, 2, 6}, Case{4, 5, 3, 6}, Case{8, 1, 1, 8}, Case{1, -3, -2, 0},
                          Case{2, 0, 0, 2}}) {
        c->SetCurGrenade(k.carried);
        EXPECT_EQ(c->AddGrenade(k.count), k.left) << k.carried << "+" << k.count;
        EXPECT_EQ(c->CurGrenade(), k.after) << k.carried << "+" << k.count;
    }
}

TEST_F(MainCharWeaponTest, PricesComeOutOfTheReserveFirst) {
    MainChar* c = MakePlayer();
    struct Case {
        int reserve, mag, price;
        bool paid;
        int reserveAfter, magAfter;
    };
    // A price of 10 takes the 4 in reserve and then 6 of the 8 in the magazine. 13 is more than
    // the 12 held in all, so it is refused and neither count changes; exactly 12 is paid and
    // empties both.
    for (const Case& k : {Case{4, 8, 10, true, 0, 2}, Case{4, 8, 13, false, 4, 8}, Case{4, 8, 3, true, 1, 8},
                          Case{4, 8, 12, true, 0, 0}}) {
        c->SetAmmo(k.reserve, k.mag);
        EXPECT_EQ(c->SpendAmmo(k.price), k.paid) << k.price;
        EXPECT_EQ(c->CurAmmo(), k.reserveAfter) << k.price;
        EXPECT_EQ(c->CurMagAmmo(), k.magAfter) << k.price;
    }
}

TEST_F(MainCharWeaponTest, AGrenadeDealsItsLevelDamagePlusTheRoundedOptionShare) {
    // grenade damage 50 at level 1
    Use(main_char_test::Tables().With<CharLvInfoTable>("1|26|0.001|1|50|80|120|3"));
    MainChar* c = MakePlayer();
    c->AddBuff(BuffData::Create("BUFF_TEST", 60.0f, {{eOptionType::GrenadePower, 0.25f}}));
    c->FireGrenade();
    ASSERT_EQ(told.launches.size(), 1u);
    // The option share is 50 * 0.25 = 12.5, which rounds to 12, so the throw deals 62. Rounding
    // half up would give 63.
    EXPECT_EQ(told.launches[0], 50 + 12) << "50 + round(12.5), halves to even";
    EXPECT_EQ(c->CurGrenade(), 5);
    c->SetCurGrenade(0);
    c->FireGrenade();
    EXPECT_EQ(told.launches.size(), 1u) << "none left: nothing thrown";
}

TEST_F(MainCharWeaponTest, OneSPItemRunsAtATimeAndXTosSwitchesThePatternForItsTime) {
    MainChar* c = MakePlayer();
    ASSERT_FALSE(c->MainFireData.FireDic().empty());
    // Kept as a pointer, so the checks below ask whether the very same row is in use again and not
    // merely an equal one.
    const FireInfo* own = c->MainFireData.FireDic().begin()->second.front();
    EXPECT_FALSE(c->PlaySPUse(nullptr, 1.0f));
    const ItemInfo* xtos = nullptr;
    const ItemInfo* bombing = nullptr;
    // Finds the first row of each kind by its sub type, so the test names no item ids.
    for (const ItemInfo& row : ITEM_INFO::Table()->DataList()) {
        if (row.ItemSubType == eItemSubType::SPUseXTos && !xtos) xtos = &row;
        if (row.ItemSubType == eItemSubType::SPUseBombing && !bombing) bombing = &row;
    }
    ASSERT_NE(xtos, nullptr);
    ASSERT_NE(bombing, nullptr);
    EXPECT_TRUE(c->PlaySPUse(xtos, 1.0f));
    ASSERT_EQ(told.spGauges.size(), 1u);
    EXPECT_NE(c->MainFireData.FireDic().begin()->second.front(), own) << "the X-Tos pattern";
    EXPECT_FALSE(c->PlaySPUse(bombing, 0.0f)) << "refused while the first counts down";
    // Seventy frames are about 1.17 s, past the one second given to the item, after which the next
    // one may be used.
    Frames(70);
    EXPECT_FALSE(c->IsSPUseRemain());
    EXPECT_EQ(c->MainFireData.FireDic().begin()->second.front(), own) << "back to its own pattern";
    c->Trans->SetPosition({1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(c->PlaySPUse(bombing, 0.0f));
    ASSERT_EQ(told.bombers.size(), 1u);
    EXPECT_EQ(told.bombers[0], Vector3(1.0f, 4.0f, 0.0f)) << "without a target: 2 above the character";
    // Nothing is counting down after an item used with a time of 0, so the refusal comes from
    // being dead.
    c->HP = 0;
    EXPECT_FALSE(c->PlaySPUse(bombing, 0.0f));
}

}  // namespace
