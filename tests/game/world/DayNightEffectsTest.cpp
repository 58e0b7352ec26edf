// Day and night: the scene light and the player's point light follow the mode, a light
// handed over later follows the current mode at once, and missing lights are skipped.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/PointLight.h"
#include "support/RuntimeFixture.h"
#include "world/DayNightEffects.h"

namespace {

class DayNightEffectsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto* stage = engine::GameObject::Create("DayNightEffects");
        effects = stage->AddComponent<DayNightEffects>();
        sun = stage->AddComponent<engine::DirectionalLight>();
        effects->DirectionalLight = sun;
    }

    static engine::PointLight* Lamp() {
        auto* lamp = engine::GameObject::Create("player light")->AddComponent<engine::PointLight>();
        lamp->SetRange(3.0f);
        lamp->SetIntensity(0.5f);
        return lamp;
    }

    DayNightEffects* effects = nullptr;
    engine::DirectionalLight* sun = nullptr;
};

TEST_F(DayNightEffectsTest, NightDimsTheSceneAndLightsThePlayerDayUndoesIt) {
    engine::PointLight* lamp = Lamp();
    effects->SetPoint(lamp);
    EXPECT_FALSE(lamp->enabled()) << "a light handed over by day stays off";
    EXPECT_FLOAT_EQ(sun->intensity(), 1.0f);

    effects->Set(true);
    EXPECT_TRUE(effects->Night);
    EXPECT_FLOAT_EQ(sun->intensity(), 0.1f);
    EXPECT_TRUE(lamp->enabled());
    EXPECT_FLOAT_EQ(lamp->range(), 12.0f);
    EXPECT_FLOAT_EQ(lamp->intensity(), 2.0f);
    EXPECT_TRUE(lamp->gameObject()->activeSelf()) << "the light alone, not its object";

    engine::PointLight* next = Lamp();
    effects->SetPoint(next);
    EXPECT_TRUE(next->enabled()) << "the new light follows the night at once";
    EXPECT_FLOAT_EQ(next->range(), 12.0f);

    effects->Set(false);
    EXPECT_FLOAT_EQ(sun->intensity(), 1.0f);
    EXPECT_FALSE(next->enabled());
}

// The moonlight colour shows at night only: by day the scene light is white at full
// intensity, which leaves the picture as drawn.
TEST_F(DayNightEffectsTest, TheMoonlightColourTintsTheNightOnly) {
    effects->NightColor = engine::Color(0.7f, 0.8f, 1.0f, 1.0f);
    effects->Set(true);
    EXPECT_EQ(sun->color(), engine::Color(0.7f, 0.8f, 1.0f, 1.0f));
    effects->Set(false);
    EXPECT_EQ(sun->color(), engine::Color::white());
    EXPECT_FLOAT_EQ(sun->intensity(), 1.0f);
}

TEST_F(DayNightEffectsTest, MissingLightsAreSkipped) {
    effects->DirectionalLight = nullptr;
    effects->Set(true);
    effects->UpdateEffects();
    EXPECT_TRUE(effects->Night);
    engine::PointLight* lamp = Lamp();
    effects->SetPoint(lamp);
    engine::DestroyImmediate(lamp->gameObject());
    effects->Set(false);
    effects->Set(true);
    EXPECT_TRUE(effects->Night) << "a light gone with its character is skipped";
}

}  // namespace
