// The player character in a stage: the hit with its shake, blink and chat, death and game
// over, revival, kills, equipment from boxes, the drop-in, the face and footsteps under the
// global lock; and its rig: the two skeletons, part locations, skins and helmets, the laser.

#include <gtest/gtest.h>

#include "data/ITEM_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"
#include "core/ProjectLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/MainCharTestSupport.h"
#include "support/MainCamera.h"
#include "world/DropItemBoxData.h"
#include "world/GameColor.h"
#include "world/Projectile.h"
#include "data/records/FireInfo.h"

namespace {

using engine::Vector3;

// Drives a character through stage events and checks what can be seen on its rig and what it
// reports. A test makes a character, triggers an event such as a hit, a pick-up or a swap, steps
// time with Frames at sixty to the second, then reads skeleton colours, slots, track clips and the
// recorder told. Timed checks sit on both sides of a deadline, so changing a clip length or a
// duration means changing the frame counts too. Poses and clips may need frames to pass before
// they show, whereas ids, counts and hook calls are read at once.
class MainCharTest : public main_char_test::MainCharFixture {
protected:
    static float Alpha(MainChar* c) { return c->AnimBody()->skeleton().color.a; }
    // Null stands both for a slot that shows nothing and for a name the skeleton lacks, so a check
    // for null relies on the slot name being right.
    static const engine::RegionAttachment* Shown(engine::SkeletonAnimation* anim, const char* slot) {
        const engine::Slot* found = anim->skeleton().FindSlot(slot);
        return found ? found->attachment : nullptr;
    }
    // A track without an entry and an entry without an animation both read as "<empty>".
    static std::string Current(engine::SkeletonAnimation* anim, int track) {
        const engine::TrackEntry* entry = anim->state().GetCurrent(track);
        return entry && entry->animation() ? entry->animation()->name() : "<empty>";
    }
    // the first item row of that type, or none
    static const ItemInfo* FirstOf(eItemType type) {
        for (const ItemInfo& row : ITEM_INFO::Table()->DataList()) {
            // A row without a resource is passed over, because the tests compare that resource
            // with the skin or image shown.
            if (row.ItemType == type && !row.Resource().empty()) return &row;
        }
        return nullptr;
    }
};

TEST_F(MainCharTest, AHitBlinksHiddenThenShownUntilTheInvincibilityEndsAndTellsTheChat) {
    MainChar* c = MakePlayer();
    ASSERT_NE(c->AnimBody(), nullptr);
    ASSERT_TRUE(c->AnimHead);
    const int health = c->HP;
    // The cast picks the overload that takes an attacker object; a bare nullptr would not say
    // which is meant. The hit counts even without an attacker.
    EXPECT_TRUE(c->OnDamage(static_cast<BaseObject*>(nullptr), 42, false, false));
    EXPECT_EQ(c->HP, health - 42);
    EXPECT_TRUE(c->IsInvincible());
    // the alpha of each phase, and when it changed
    std::vector<float> phases{Alpha(c)};
    std::vector<float> changes{0.0f};
    const float start = engine::Time::time();
    // One second of frames, well past the 0.6 s of invincibility, so a blink that went on too long
    // would add phases to the list.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        if (Alpha(c) != phases.back()) {
            phases.push_back(Alpha(c));
            changes.push_back(engine::Time::time() - start);
        }
        EXPECT_EQ(c->AnimHead->skeleton().color.a, Alpha(c)) << "the head blinks with the body";
    }
    EXPECT_EQ(phases, (std::vector<float>{0, 1, 0, 1, 0, 1})) << "hidden first, ending shown";
    ASSERT_EQ(changes.size(), 6u);
    // A cycle is 0.1 s hidden and 0.15 s shown, which puts the first changes at 0.1, 0.25 and 0.35
    // s. A change is seen only on a frame, so the tolerance is a little over one frame of 0.017 s.
    EXPECT_NEAR(changes[1], 0.1f, 0.02f);
    EXPECT_NEAR(changes[2], 0.25f, 0.02f);
    EXPECT_NEAR(changes[3], 0.35f, 0.02f);
    EXPECT_NEAR(changes[5], 0.6f, 0.03f) << "INVINCIBLE_TIME";
    EXPECT_FALSE(c->IsInvincible());
    ASSERT_EQ(told.chat.size(), 2u);
    // Compares the start of the line only, since the health value after it is not what this test
    // fixes.
    EXPECT_EQ(told.chat[0].rfind("HP:", 0), 0u);
    EXPECT_EQ(told.chat[1], "Damaged:1");
    EXPECT_EQ(told.requests, (std::vector<std::string>{"fail:NoDamage"}));
}

TEST_F(MainCharTest, AKillingHitNeitherBlinksNorTellsHealthButEndsTheRunAfterTheDeathClip) {
    MainChar* c = MakePlayer();
    Frames(1);
    // Ten more than the health left, so the hit kills whatever the character's maximum is.
    EXPECT_TRUE(c->OnDamage(static_cast<BaseObject*>(nullptr), c->HP + 10, false, false));
    EXPECT_FALSE(c->IsLive());
    EXPECT_FALSE(c->IsInvincible());
    EXPECT_EQ(Alpha(c), 1.0f);
    // A hit that is survived sends a health line before this one; a killing hit leaves it out.
    EXPECT_EQ(told.chat, (std::vector<std::string>{"Damaged:1"}));
    EXPECT_EQ(told.requests, (std::vector<std::string>{"fail:NoDamage"}));
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackBase()), "gun_die01");
    EXPECT_EQ(told.gameOvers, 0);
    // Thirty frames are 0.5 s, short of the 0.8 s clip; the next thirty bring it to 1.0 s, past
    // its end.
    Frames(30);
    EXPECT_EQ(told.gameOvers, 0) << "the death clip is 0.8 s";
    Frames(30);
    EXPECT_EQ(told.gameOvers, 1);
    // a further hit is refused: nothing more happens
    EXPECT_FALSE(c->OnDamage(static_cast<BaseObject*>(nullptr), 5, false, false));
    EXPECT_EQ(told.chat.size(), 1u);
    // Another second shows that the game over is told once and not again while the character lies
    // dead.
    Frames(60);
    EXPECT_EQ(told.gameOvers, 1);
}

TEST_F(MainCharTest, RevivalRefillsHealthGrantsInvincibilityAndAimsAgain) {
    MainChar* c = MakePlayer();
    // Damage equal to the health left is enough to kill.
    c->OnDamage(static_cast<BaseObject*>(nullptr), c->HP, false, false);
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackAim()), "<empty>") << "death stops every track";
    // One second lets the death clip run out, so the revival starts from the finished death and
    // not from the middle of it.
    Frames(60);
    c->Revival();
    EXPECT_EQ(c->HP, c->MaxHP);
    EXPECT_TRUE(c->IsInvincible());
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackAim()), "gun_aim");
    EXPECT_EQ(Current(c->AnimBody(), c->AnimTrackBase()), "gun_idle");
    // 150 frames are 2.5 s and the 40 after them reach about 3.17 s, one check on each side of the
    // three seconds.
    Frames(150);
    EXPECT_TRUE(c->IsInvincible()) << "three seconds";
    Frames(40);
    EXPECT_FALSE(c->IsInvincible());
    EXPECT_EQ(Alpha(c), 1.0f);
}

TEST_F(MainCharTest, KillsGiveAJobPointToTheWeaponInHand) {
    MainChar* c = MakePlayer();
    // Resets the points, so the counts below come from these two kills alone.
    PlayData::Inst()->InitClassPoint();
    c->OnKilled(nullptr);
    c->OnKilled(nullptr);
    // The run's weapon 10001 is an SMG, so that entry holds 2 and the others must still hold 0.
    // The kills carry no victim, which shows the weapon alone decides where the point goes.
    for (const PlayData::JobPoint& entry : PlayData::Inst()->JobPoints) {
        EXPECT_EQ(entry.Point, entry.WeaponType == eWeaponType::SMG ? 2 : 0) << EnumName(entry.WeaponType);
    }
}

TEST_F(MainCharTest, AWeaponFromABoxBringsItsOwnRoundsAndTheRunRemembersIt) {
    MainChar* c = MakePlayer();
    DropItemBoxData box("11001");
    box.Ammo = 40;
    box.Mag = 7;
    c->SetItem(box);
    ASSERT_NE(c->HeldWeapon(), nullptr);
    EXPECT_EQ(c->HeldWeapon()->ItemID(), "11001");
    // The box's 40 and 7 are taken as they are; the magazine is not filled up as it is at set-up.
    EXPECT_EQ(c->CurAmmo(), 40);
    EXPECT_EQ(c->CurMagAmmo(), 7);
    EXPECT_EQ(PlayData::Inst()->MainCharData.WeaponID(), "11001");
    EXPECT_EQ(c->GetItemID(eItemType::Weapon), "11001");
    ASSERT_NE(c->WeaponMasteryData, nullptr);
    EXPECT_EQ(c->WeaponMasteryData->WeaponType, eWeaponType::AR) << "mastery follows the new weapon";
    // a gun picked up with the pistol in hand shows when the gun comes back
    c->SwapWeapon();
    c->SetItem(DropItemBoxData("12001"));
    // Gives the swap and its clips time to pose the slots before they are read.
    Frames(40);
    EXPECT_EQ(Shown(c->AnimBody(), "slot_gun"), nullptr) << "the pistol clips hide the rifle slot";
    c->SwapWeapon();
    Frames(40);
    const engine::RegionAttachment* gun = Shown(c->AnimBody(), "slot_gun");
    ASSERT_NE(gun, nullptr);
    // The rifle's image was chosen while its slot was hidden, so the swap back has to bring out
    // the new gun and not the one last seen.
    EXPECT_EQ(gun->image, "wp_sr_01");
}

TEST_F(MainCharTest, ArmourReSkinsTheBodyAndAHelmetShowsOnlyWithoutASkin) {
    MainChar* c = MakePlayer();
    engine::SkeletonAnimation* head = c->AnimHead.get();
    ASSERT_NE(Shown(head, "slot_helmet"), nullptr) << "Leo's own look wears its helmet";
    EXPECT_EQ(Shown(head, "slot_helmet")->image, "helmet_leo");
    // The bare head slot is empty while a helmet is worn, so the two are not drawn over each
    // other.
    EXPECT_EQ(Shown(head, "head_normal"), nullptr);
    const ItemInfo* body = FirstOf(eItemType::Body);
    const ItemInfo* helmet = FirstOf(eItemType::Helmet);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(helmet, nullptr);
    c->SetItem(DropItemBoxData(body->ItemID()));
    EXPECT_EQ(c->GetItemID(eItemType::Body), body->ItemID());
    // The item's resource is the name of the skin it puts on the skeleton; for a helmet it is the
    // image in the slot.
    EXPECT_EQ(c->AnimBody()->skeleton().skin()->name(), body->Resource());
    c->SetItem(DropItemBoxData(helmet->ItemID()));
    EXPECT_EQ(c->GetItemID(eItemType::Helmet), helmet->ItemID());
    EXPECT_EQ(Shown(head, "slot_helmet")->image, helmet->Resource());
    // with a skin worn the found helmet is kept, not drawn
    c->SkinData = FirstOf(eItemType::Skin);
    ASSERT_NE(c->SkinData, nullptr);
    c->SetHelmet("20002");
    EXPECT_EQ(c->GetItemID(eItemType::Helmet), "20002");
    // The image is still that of the helmet put on before the skin, although the stored id has
    // moved on to 20002.
    EXPECT_EQ(Shown(head, "slot_helmet")->image, helmet->Resource());
    c->SetBody("no-such-item");
    EXPECT_EQ(c->GetItemID(eItemType::Body), body->ItemID()) << "an id without a row changes nothing";
}

TEST_F(MainCharTest, TheDropInFallsFromAboveTheViewForThreeSecondsThenLands) {
    testing_support::MakeMainCamera(3.6f);
    MainChar* c = MakePlayer();
    // The place where the character stands when the routine starts is where it will land.
    c->Trans->SetPosition({2.0f, -1.0f, 0.0f});
    // The routine runs up to its first wait inside this call, so the flag and the raised position
    // can be checked without a frame.
    c->StartCoroutine(c->_MoveFall());
    EXPECT_TRUE(c->IsSpawning);
    const Vector3 from = c->Trans->position();
    EXPECT_GE(from.x, 2.0f);
    EXPECT_LE(from.x, 8.0f) << "up to 6 units to the right";
    // The height added is 3.6 * 1.1 * 2 * 0.6 = 4.752, so the fall starts at y = 3.752. It grows
    // with the camera's size.
    EXPECT_NEAR(from.y, -1.0f + 3.6f * 1.1f * 2.0f * 0.6f, 1e-3f) << "above the view";
    EXPECT_EQ(Current(c->AnimBody(), 0), "fall_loop");
    Frames(90);
    EXPECT_TRUE(c->IsSpawning);
    EXPECT_GT(c->Trans->position().y, -1.0f) << "half way down";
    // Together 182 frames, about 3.03 s, just past the fall. The position is compared exactly, so
    // the fall has to finish on the point itself and not merely near it.
    Frames(92);
    EXPECT_EQ(c->Trans->position(), Vector3(2.0f, -1.0f, 0.0f)) << "on the start point";
    EXPECT_EQ(Current(c->AnimBody(), 0), "fall_end");
    EXPECT_TRUE(c->IsSpawning) << "the landing clip plays";
    Frames(75);
    EXPECT_FALSE(c->IsSpawning);
}

TEST_F(MainCharTest, TheGlobalLockStopsTheWinkAndTheFootstepsButNotTheBlink) {
    MainChar* c = MakePlayer();
    c->IsMoving = true;
    // The lock is static and so holds for every character at once; it is let go again below for
    // the second half of the test.
    BaseChar::Locked = true;
    c->SetInvincible(0.3f);
    // Five frames are about 0.083 s, still inside the first hidden phase of 0.1 s, so an alpha of
    // 0 shows that the blink started.
    Frames(5);
    EXPECT_EQ(c->WinkTime, 0.0f);
    EXPECT_EQ(c->MoveFootTime, 0.0f);
    EXPECT_EQ(Alpha(c), 0.0f) << "the blink is a routine of its own";
    BaseChar::Locked = false;
    Frames(1);
    // The field holds the time when the next step is due, not a running count, so after an
    // unlocked frame it lies ahead of the clock.
    EXPECT_GT(c->MoveFootTime, engine::Time::time()) << "a step every half run clip";
    // the eye blinks every 1.5 to 3.5 s for 0.06 to 0.1 s
    std::vector<float> winks;
    float last = c->WinkTime;
    // Thirty seconds hold at least eight winks even if each wait is the longest: 30 / 3.5 is a
    // little over 8.5.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames(1);
        if (c->WinkTime != last) {
            // The difference between two due times is the wait that was drawn.
            winks.push_back(c->WinkTime - last);
            last = c->WinkTime;
        }
    }
    ASSERT_GE(winks.size(), 8u);
    for (float gap : winks) {
        EXPECT_GE(gap, 1.5f - 1e-3f);
        // A wink is noticed on the first frame past its due time, which can make the gap up to one
        // frame longer but not shorter. That is why the upper bound has more slack.
        EXPECT_LE(gap, 3.5f + 0.02f);
    }
}

TEST_F(MainCharTest, PartLocationsAreMirroredQuarterHundredthsInHand) {
    MainChar* c = MakePlayer();
    WeaponInfo row;
    row.mag_Location = {40.0f, -8.0f, 5.0f};
    row.muzzle_Location = {74.0f, 4.0f, 0.0f};
    c->SetWeaponAccPos(&row);
    ASSERT_TRUE(c->Mag);
    // A location is scaled by 0.0025 and its x is negated: 40 becomes -0.1 and 74 becomes -0.185,
    // while y keeps its sign, so -8 becomes -0.02.
    EXPECT_NEAR(c->Mag->localPosition().x, -0.1f, 1e-6f);
    EXPECT_NEAR(c->Mag->localPosition().y, -0.02f, 1e-6f);
    EXPECT_EQ(c->Mag->localPosition().z, 0.0f) << "the location's z is not used";
    EXPECT_NEAR(c->Muzzle->localPosition().x, -0.185f, 1e-6f);
    EXPECT_EQ(c->GetPoint(eCharPointType::Shoot1), c->Muzzle.get());
    EXPECT_EQ(c->GetPoint(eCharPointType::Shoot2), c->PistolMuzzle.get());
    EXPECT_EQ(c->GetPoint(eCharPointType::Gun1), c->Point_Shell.get());
}

TEST_F(MainCharTest, TheLaserShowsWithTheGunAndTurnsYellowOnATarget) {
    MainChar* c = MakePlayer();
    ASSERT_TRUE(c->Laser);
    EXPECT_TRUE(c->Laser->enabled());
    EXPECT_EQ(c->Laser->startColor(), GameColor::Laser);
    // A second character serves as the target; the test needs only something to aim at.
    MainChar* other = MakePlayer();
    c->SetTarget(other);
    EXPECT_EQ(c->Laser->startColor(), MainChar::kLaserTargetColor);
    c->SwapWeapon();
    EXPECT_FALSE(c->Laser->enabled());
    c->SwapWeapon();
    EXPECT_TRUE(c->Laser->enabled());
    // The target was kept through both swaps, so clearing it is what brings the plain colour back.
    c->SetTarget(nullptr);
    EXPECT_EQ(c->Laser->startColor(), GameColor::Laser);
}

TEST_F(MainCharTest, TheRigIsDrawnThroughItsOwnTextureWhichRemoveReleases) {
    // Made before the character, so that the culling mask read below belongs to a camera that was
    // there when the character was set up.
    engine::Camera* main = testing_support::MakeMainCamera(3.6f);
    MainChar* c = MakePlayer();
    ASSERT_NE(c->RT(), nullptr);
    EXPECT_EQ(c->RT()->width(), 512);
    EXPECT_EQ(c->RT()->name(), "MainCharRT");
    EXPECT_EQ(c->Cam->targetTexture(), c->RT());
    EXPECT_TRUE(c->Cam->enabled());
    EXPECT_EQ(c->AnimBody()->gameObject()->layer(), ProjectLayers::kMainCharLayer);
    EXPECT_EQ(c->AnimHead->gameObject()->layer(), ProjectLayers::kMainCharLayer);
    // The layer's bit has to be off in the main camera, or the rig would appear twice: once itself
    // and once as the picture.
    EXPECT_EQ(main->cullingMask() & (1 << ProjectLayers::kMainCharLayer), 0) << "the world shows the picture only";
    c->SetSortingOrder(77);
    EXPECT_EQ(c->Img->sortingOrder(), 77);
    c->Remove();
    EXPECT_EQ(c->RT(), nullptr);
    EXPECT_FALSE(c->AnimHead) << "the head rig goes with the body's";
    EXPECT_FALSE(c->Cam->enabled()) << "no camera draws onto the screen without its texture";
}

}  // namespace

namespace {

class MainCharRigTest : public main_char_test::MainCharFixture {};

TEST_F(MainCharRigTest, BuffVisualsTintTheWeaponSlotsAndOutlineThePictureForTheirTime) {
    MainChar* c = MakePlayer();
    engine::Skeleton& body = c->AnimBody()->skeleton();
    // Looks the slot up on each call, so it gives the colour at that moment and not one kept from
    // before.
    const auto gunColor = [&body] { return body.FindSlot("slot_gun")->color; };
    c->PlayBuffEffect("BUFF_CRITCHANCE", 0.2f);
    EXPECT_EQ(gunColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(body.FindSlot("slot_mag")->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The second visual works on the picture's material and the first on the weapon slots, so both
    // can run at once.
    c->PlayBuffEffect("BUFF_DEFENCE", 0.2f);
    ASSERT_NE(c->RT_Mat(), nullptr);
    EXPECT_EQ(c->RT_Mat()->shader(), c->ShaderOutline);
    EXPECT_FLOAT_EQ(c->RT_Mat()->GetFloat("_OutlineWidth"), 8.0f);
    // Fifteen frames are 0.25 s, past the 0.2 s given to both, and each puts back what it changed.
    Frames(15);
    EXPECT_EQ(gunColor(), engine::Color::white());
    EXPECT_EQ(c->RT_Mat()->shader(), c->ShaderDef);
}

TEST_F(MainCharRigTest, TheHeadAimsWhereTheBodyAimsAndMovesWithIt) {
    MainChar* c = MakePlayer();
    ASSERT_TRUE(c->AimHead);
    ASSERT_NE(c->Aim(), nullptr);
    c->SetAim({1.0f, 0.5f, 0.0f});
    // The head's aim point follows during the frame updates, so the positions are compared only
    // after some have run.
    Frames(2);
    EXPECT_EQ(c->AimHead->position(), c->Aim()->position());
    c->SetFlip(false);
    EXPECT_LT(c->AnimHead->skeleton().scaleX, 0.0f) << "the head faces as the body does";
    EXPECT_LT(c->AnimBody()->skeleton().scaleX, 0.0f);
    c->SetColor(engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(c->AnimHead->skeleton().color.r, 0.5f);
    EXPECT_EQ(c->AnimHead->skeleton().color.g, 0.25f);
    // Asked of the character once and then read from the head's track, which shows that one-off
    // clips are passed on to the second skeleton.
    c->PlayOnce(std::string("gun_dmg01"), c->AnimTrackPlay1(), 0.1f, 0.0f);
    const engine::TrackEntry* head = c->AnimHead->state().GetCurrent(c->AnimTrackPlay1());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->animation()->name(), "gun_dmg01");
}

}  // namespace

namespace {

class MainCharGrenadeTest : public main_char_test::MainCharFixture {};

TEST_F(MainCharGrenadeTest, AGrenadeThatKillsTellsTheChatAndCountsTheRequest) {
    MainChar* c = MakePlayer();
    ASSERT_FALSE(c->GrenadeFireData.FireDic().empty());
    // The first row of the first pattern will do: what matters is only that it comes from the
    // grenade's data and not the gun's.
    const FireInfo* grenadeRow = c->GrenadeFireData.FireDic().begin()->second.front();
    ASSERT_FALSE(c->MainFireData.FireDic().empty());
    const FireInfo* bulletRow = c->MainFireData.FireDic().begin()->second.front();
    // Makes a projectile with the character as its shooter. The fire row and weapon passed in are
    // the only differences between the two shots.
    const auto shot = [c](const FireInfo* row, const WeaponInfo* weapon) {
        Projectile* p = engine::GameObject::Create("shot")->AddComponent<Projectile>();
        p->Init(c, c->Trans->position(), {1.0f, 0.0f, 0.0f}, 10, 0.0f, weapon, row, nullptr);
        return p;
    };
    Projectile* grenade = shot(grenadeRow, c->GrenadeFireData.Data());
    Projectile* bullet = shot(bulletRow, c->MainFireData.Data());
    ASSERT_TRUE(grenade->IsGrenade());
    ASSERT_FALSE(bullet->IsGrenade());
    // Each call fails one condition: the grenade has no kills, and the bullet has three kills but
    // isn't a grenade.
    c->OnAttackExplosion(grenade, 0);
    c->OnAttackExplosion(bullet, 3);
    EXPECT_TRUE(told.chat.empty()) << "no kill, or not a grenade: nothing";
    c->OnAttackExplosion(grenade, 2);
    // The 2 is the kill count given to the call; it goes to the chat line and to the request's
    // count alike.
    EXPECT_EQ(told.chat, (std::vector<std::string>{"GrenadeKill:1,2"}));
    EXPECT_EQ(told.requests, (std::vector<std::string>{"count:GrenadeKill:0:2"}));
}

}  // namespace
