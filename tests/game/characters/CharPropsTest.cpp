// The characters' props: the ground shadow (following, hiding, the fall height), the aim
// warning line against the player's body, and the pick-up trigger.

#include <gtest/gtest.h>

#include "characters/PickCollider.h"
#include "characters/PlayLine.h"
#include "characters/Shadow.h"
#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/sprites/CollectionSprite.h"
#include "game/characters/CharTestSupport.h"
#include "world/PoolTemplates.h"

namespace {

using engine::Vector3;

class CharPropsTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        // The resource folder is set before the templates are registered and any prop is made,
        // since the props load real art such as the "shadow" sprite checked below.
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        Shadow::RegisterTemplate();
        PlayLine::RegisterTemplate();
        PickCollider::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        // The props are taken from this pool and given back to it, so it has to exist before the
        // first Create.
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }
};

TEST_F(CharPropsTest, AFallingCharactersShadowStaysOnTheGroundAndShrinks) {
    struct Case {
        float height, scale;
    };
    // The scales fit 1 / height held between 0.5 and 1: a height of 1.6 gives 0.625, while 0.8
    // would give 1.25 and is cut to 1, and 4.0 would give 0.25 and is raised to 0.5.
    for (const Case& test : {Case{0.0f, 1.0f}, Case{0.8f, 1.0f}, Case{1.6f, 0.625f}, Case{4.0f, 0.5f}}) {
        SCOPED_TRACE(test.height);
        engine::GameObject* body = engine::GameObject::Create("body");
        body->transform()->SetPosition({2, 5, 0});
        Shadow* shadow = Shadow::CreateFollow({0.8f, 0.8f, 0.8f}, {2, 5, 0}, body->transform());
        ASSERT_NE(shadow, nullptr);
        shadow->Height = test.height;
        // Called directly so that the height just set takes effect without a frame. For 1.6 the
        // shadow lands at y = 5 - 1.6 = 3.4, with a scale of 0.8 * 0.625 = 0.5.
        shadow->UpdateFollow();
        EXPECT_EQ(shadow->transform()->position(), Vector3(2, 5 - test.height, 0));
        EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, 0.8f * test.scale);
        EXPECT_EQ(shadow->Sprite->spriteName(), "shadow");
        shadow->Remove();
    }
}

TEST_F(CharPropsTest, AFollowingShadowHidesWhileItsCharacterIsInactive) {
    engine::GameObject* body = engine::GameObject::Create("body");
    Shadow* shadow = Shadow::CreateFollow({1, 1, 1}, {}, body->transform());
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->Enabled);
    EXPECT_FLOAT_EQ(shadow->Sprite->color().a, 0.5f);
    body->SetActive(false);
    engine::Headless::StepFrames(1);
    EXPECT_FALSE(shadow->Enabled);
    EXPECT_FLOAT_EQ(shadow->Sprite->color().a, 0.0f);
    // Hiding must not drop the target: the shadow needs it to notice that the character is active
    // again and to catch up with its new position.
    EXPECT_EQ(shadow->Follow.get(), body->transform()) << "still assigned";
    body->SetActive(true);
    body->transform()->SetPosition({3, 1, 0});
    engine::Headless::StepFrames(1);
    EXPECT_FLOAT_EQ(shadow->Sprite->color().a, 0.5f);
    EXPECT_EQ(shadow->transform()->position(), Vector3(3, 1, 0)) << "under it again";
}

TEST_F(CharPropsTest, ACharacterTakesItsShadowAlongAndGivesItBack) {
    char_test::TestChar* c = Make();
    c->SetByData();
    ASSERT_NE(c->GetShadow(), nullptr);
    // The pointer is kept from before the removal. It can still be read afterwards because the
    // shadow is deactivated for reuse, not destroyed.
    Shadow* shadow = c->GetShadow();
    EXPECT_FLOAT_EQ(shadow->Size.x, 0.4f) << "its radius";
    c->Remove();
    // A shadow waiting in the pool must not hold on to the removed character, or its next user
    // would start with the old target.
    EXPECT_EQ(shadow->Follow.get(), nullptr);
    EXPECT_FALSE(shadow->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(CharPropsTest, TheWarningLineStopsAtThePlayersBody) {
    engine::GameObject* player = engine::GameObject::Create("player");
    // The line is given a mask with just this layer's bit, so a body on another layer would not
    // stop it.
    player->SetLayer(engine::LayerMask::NameToLayer("MainChar"));
    // The near side of the body lies at 7.4 - 0.4 = 7.0, which is the length expected for the line
    // from the origin.
    player->transform()->SetPosition({7.4f, 0, 0});
    player->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
    engine::Headless::StepFrames(2);  // the body in the physics world

    PlayLine* line = PlayLine::Create(nullptr, 20.0f, 1.0f, false, 1 << engine::LayerMask::NameToLayer("MainChar"));
    ASSERT_NE(line, nullptr);
    engine::GameObject* muzzle = engine::GameObject::Create("muzzle");
    line->Follow = muzzle->transform();
    line->Dir = {1, 0, 0};
    // Each new direction needs this call before the length is read, as the line is measured again
    // here and no frame runs in between.
    line->UpdatePosition();
    EXPECT_NEAR(line->Length(), 7.0f, 1e-4f) << "up to the body";
    line->Dir = {0, 1, 0};
    line->UpdatePosition();
    EXPECT_NEAR(line->Length(), 20.0f, 1e-4f) << "nothing in the way";
    // A zero vector cannot be cast along, so the line shrinks to nothing instead of keeping the 20
    // of the previous direction.
    line->Dir = Vector3::zero();
    line->UpdatePosition();
    EXPECT_FLOAT_EQ(line->Length(), 0.0f) << "no direction, no line";
    engine::Headless::StepFrames(70);
    EXPECT_FALSE(line->gameObject()->activeSelf()) << "gone after its duration";
}

TEST_F(CharPropsTest, ThePickUpTriggerStandsOnItsOwnerAtEveryPhysicsStep) {
    engine::GameObject* owner = engine::GameObject::Create("owner");
    PickCollider* pick = PickCollider::Create(owner->transform());
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->gameObject()->tag(), "pick");
    // The owner moves after the trigger was made at the origin, so a position copied just once at
    // creation would fail the check.
    owner->transform()->SetPosition({4, -2, 0});
    // Several frames are run because the trigger moves with the physics step, and a single frame
    // need not contain one.
    engine::Headless::StepFrames(3);
    EXPECT_EQ(pick->transform()->position(), Vector3(4, -2, 0));
}

}  // namespace
