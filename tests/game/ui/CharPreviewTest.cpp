// The character preview of the screens, the gun icon and gun sprite built from a weapon's
// parts, and the interface's grey material for items not owned.

#include <gtest/gtest.h>

#include "core/ProjectLayers.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/MainCharTestSupport.h"
#include "ui/GunIcon.h"
#include "ui/UIMainChar.h"
#include "ui/UIMaterialUtil.h"
#include "world/GameColor.h"
#include "world/GunSprite.h"
#include "support/WorldScene.h"

namespace {

using engine::Vector3;

// Checks how characters and guns are put together for the screens: skeleton skins, helmet and hair
// slots, the preview's camera and texture, and the sprites of a gun's parts. Set on a preview
// picks the character and its skins and renders into a texture that is replaced on the next Set,
// while the skeletons stay. Remove releases the texture and hands the preview back. The gun icon
// and the gun sprite turn their parts on or off by the rows found for an item id. A second fixture
// at the end registers the battle templates, so that its preview comes from the pool.
class CharPreviewTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        UseShipped();
        // The preview's camera size is worked out from the screen height, so the height is fixed
        // here.
        engine::Screen::SetSize(1920, 1080);
    }
    // Null stands for a slot the skeleton does not have as well as for one with nothing attached.
    static const engine::RegionAttachment* Shown(engine::SkeletonAnimation* anim, const char* slot) {
        const engine::Slot* found = anim->skeleton().FindSlot(slot);
        return found ? found->attachment : nullptr;
    }
};

TEST_F(CharPreviewTest, TheCameraSizeFollowsTheScreenAndAnUnknownCharacterChangesNothingElse) {
    UIMainChar* preview = UIMainChar::Create(nullptr, 400, 400);
    preview->Set("no-such-char", 0.6f);
    // The size is the screen height over 720, times the scale passed to Set: 1080 / 720 = 1.5, and
    // 1.5 * 0.6 = 0.9.
    EXPECT_NEAR(preview->Cam->orthographicSize(), 1080.0f / 720.0f * 0.6f, 1e-5f);
    EXPECT_NEAR(preview->Cam->orthographicSize(), 0.9f, 1e-5f);
    EXPECT_FALSE(preview->AnimBody) << "no skeleton for an unknown character";
    EXPECT_EQ(preview->RT(), nullptr);
}

TEST_F(CharPreviewTest, ASecondSetReSkinsTheSameSkeletons) {
    UIMainChar* preview = UIMainChar::Create(nullptr, 400, 400);
    preview->Set("1", 1.0f)->SetFlip(true);
    ASSERT_TRUE(preview->AnimBody);
    ASSERT_TRUE(preview->AnimHead);
    // Kept as plain pointers so that the second Set can be checked to reuse these two objects and
    // not build new ones.
    engine::SkeletonAnimation* body = preview->AnimBody.get();
    engine::SkeletonAnimation* head = preview->AnimHead.get();
    EXPECT_EQ(body->skeleton().skin()->name(), "leo");
    EXPECT_EQ(body->gameObject()->layer(), ProjectLayers::kCharUILayer);
    // The flip is a negative x scale on the body, and SetFlip(false) has to make it positive
    // again.
    EXPECT_LT(body->transform()->localScale().x, 0.0f);
    preview->Set("2", 1.0f)->SetFlip(false);
    EXPECT_EQ(preview->AnimBody.get(), body);
    EXPECT_EQ(preview->AnimHead.get(), head);
    EXPECT_EQ(body->skeleton().skin()->name(), "anariel");
    EXPECT_EQ(head->skeleton().skin()->name(), "anariel_head");
    EXPECT_GT(body->transform()->localScale().x, 0.0f);
    EXPECT_EQ(Shown(head, "slot_helmet"), nullptr) << "the character's own look: no helmet";
    EXPECT_NE(Shown(head, "head_normal"), nullptr);
}

TEST_F(CharPreviewTest, ASkinWithAHelmetRowWearsItAndOneWithoutShowsTheHair) {
    UIMainChar* preview = UIMainChar::Create(nullptr, 400, 400);
    preview->Set("1", 1.0f);
    engine::SkeletonAnimation* head = preview->AnimHead.get();
    preview->SetSkin("skin_leo_rockstar");
    // Fatal, because the next line reads through this pointer.
    ASSERT_NE(Shown(head, "slot_helmet"), nullptr);
    EXPECT_EQ(Shown(head, "slot_helmet")->image, "helmet_leo_rockstar");
    // The helmet takes the place of the normal head, so the two are not attached together.
    EXPECT_EQ(Shown(head, "head_normal"), nullptr);
    // Taking the helmet off has to bring back the head and hair it had replaced, besides changing
    // the body's skin.
    preview->SetSkin("body_01");
    EXPECT_EQ(preview->AnimBody->skeleton().skin()->name(), "body_01");
    EXPECT_EQ(Shown(head, "slot_helmet"), nullptr) << "no skin row: no helmet";
    EXPECT_NE(Shown(head, "head_normal"), nullptr);
    EXPECT_NE(Shown(head, "slot_hair_front"), nullptr);
    preview->SetSkin("");
    EXPECT_EQ(preview->AnimBody->skeleton().skin()->name(), "leo") << "the character's own body skin";
}

TEST_F(CharPreviewTest, BrowsingAThousandPreviewsHoldsOneTexture) {
    UIMainChar* preview = UIMainChar::Create(nullptr, 400, 400);
    const char* chars[] = {"1", "2", "3", "4", "5", "6", "7"};
    // Watches the texture without keeping it alive: the reference turns false once the texture is
    // destroyed. On the first pass it is still empty, so the check inside the loop holds there
    // too.
    engine::Ref<engine::RenderTexture> previous;
    for (int i = 0; i < 1000; ++i) {
        // Stepping through seven ids gives a different character on each pass, so no Set repeats
        // the one before it.
        preview->Set(chars[i % 7], 1.0f);
        ASSERT_FALSE(previous) << "the texture of the previous Set is released (" << i << ")";
        previous = preview->RT();
        ASSERT_TRUE(previous);
        // The camera has to be pointed at the new texture each time, as its last target is gone.
        EXPECT_EQ(preview->Cam->targetTexture(), preview->RT());
    }
    preview->Remove();
    EXPECT_FALSE(previous) << "and the last one when it goes back";
    EXPECT_FALSE(preview->Cam->enabled());
}

TEST_F(CharPreviewTest, AGunIconShowsTheGunAndOnlyThePartsTheWeaponHas) {
    GunIcon* icon = GunIcon::Create(nullptr, 160, 80);
    icon->Set("20001");
    EXPECT_TRUE(icon->Gun->enabled()) << "an item without a weapon row shows its gun part only";
    // The gun part is checked above, and these five have to be off because there is no weapon row
    // to fill them.
    for (engine::Image* part : {icon->Mag.get(), icon->Stock.get(), icon->Optic.get(), icon->Grip.get(),
                                icon->Muzzle.get()}) {
        EXPECT_FALSE(part->enabled());
    }
    icon->Set("no-such-item");
    EXPECT_FALSE(icon->Gun->enabled()) << "no rows: an empty icon";
    icon->SetPos(Vector3(12.0f, -3.0f, 0.0f));
    EXPECT_EQ(icon->Body->anchoredPosition(), engine::Vector2(12.0f, -3.0f));
    icon->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    // Called again once the body is mirrored: the same input now gives x = -12, while y stays at
    // -3.
    icon->SetPos(Vector3(12.0f, -3.0f, 0.0f));
    EXPECT_EQ(icon->Body->anchoredPosition(), engine::Vector2(-12.0f, -3.0f)) << "a mirrored body";
    icon->SetMaterial(UIMaterialUtil::Get(UIMaterialType::DisableColor));
    // Passing null takes the grey off again and leaves the gun with no material of its own.
    icon->SetMaterial(nullptr);
    EXPECT_EQ(icon->Gun->material(), nullptr);
}

TEST_F(CharPreviewTest, TheGreyMaterialComesWithTheManagersStart) {
    EXPECT_EQ(UIMaterialUtil::Get(UIMaterialType::DisableColor), nullptr) << "before the start";
    // The material is made when the manager starts, and that happens in the first frame.
    Frames(1);
    const std::shared_ptr<engine::Material> grey = UIMaterialUtil::Get(UIMaterialType::DisableColor);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->color(), GameColor::DisableItem);
    EXPECT_EQ(grey->shader()->name(), "UI/Color");
}

TEST_F(CharPreviewTest, TheBoxsGunSpritePlacesItsPartsInHundredths) {
    engine::GameObject* box = engine::GameObject::Create("box");
    GunSprite* gun = box->AddComponent<GunSprite>();
    // Makes a child object under the box with a sprite renderer on it, ready to be assigned to one
    // of the gun's parts.
    const auto part = [box](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(box->transform(), false);
        return go->AddComponent<engine::SpriteRenderer>();
    };
    gun->Gun = part("Gun");
    gun->Mag = part("Mag");
    WeaponInfo row;
    // Table offsets are in hundredths of a unit: 40 becomes 0.4, -8 becomes -0.08 and 5 becomes
    // 0.05.
    row.mag_Location = {40.0f, -8.0f, 5.0f};
    gun->SetPos(&row);
    const Vector3 at = gun->Mag->transform()->localPosition();
    EXPECT_NEAR(at.x, 0.4f, 1e-6f);
    EXPECT_NEAR(at.y, -0.08f, 1e-6f);
    EXPECT_NEAR(at.z, 0.05f, 1e-6f);
    // The parts were on until now, so an item without rows has to turn them off. The next Set
    // checks that the gun comes back.
    gun->Set("no-such-item");
    EXPECT_FALSE(gun->Gun->enabled());
    EXPECT_FALSE(gun->Mag->enabled());
    gun->Set("20001");
    EXPECT_TRUE(gun->Gun->enabled());
}

}  // namespace

namespace {

// Kept apart from CharPreviewTest, so it does not get that fixture's SetUp. The test loads the
// shipped tables and registers the templates itself.
class CharPreviewPoolTest : public main_char_test::MainCharFixture {};

TEST_F(CharPreviewPoolTest, APreviewGoesBackToThePoolAndComesBackWithItsSkeletons) {
    UseShipped();
    testing_support::RegisterBattleTemplates();
    UIMainChar* preview = UIMainChar::Create(nullptr, 300, 300);
    ASSERT_NE(preview, nullptr);
    preview->Set("3", 1.0f);
    engine::SkeletonAnimation* body = preview->AnimBody.get();
    ASSERT_NE(body, nullptr);
    preview->Remove();
    // Going back to the pool drops the texture, while the skeletons stay on the object for its
    // next use.
    EXPECT_EQ(preview->RT(), nullptr);
    UIMainChar* again = UIMainChar::Create(nullptr, 300, 300);
    EXPECT_EQ(again, preview) << "the pool hands the same preview out again";
    again->Set("4", 1.0f);
    EXPECT_EQ(again->AnimBody.get(), body) << "its skeletons are kept";
    EXPECT_EQ(body->skeleton().skin()->name(), "tia");
}

}  // namespace
