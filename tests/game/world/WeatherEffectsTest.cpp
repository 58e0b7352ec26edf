// Rain and snow follow the map's weather, and never show on the low quality setting.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "support/RuntimeFixture.h"
#include "world/WeatherEffects.h"

namespace {

using engine::GameObject;

// Plain empty objects take the place of the particle effects, so these tests see only which object
// is switched on, not what it draws.
class WeatherEffectsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        weather = GameObject::Create("WeatherEffects")->AddComponent<WeatherEffects>();
        rain = GameObject::Create("Rain");
        snow = GameObject::Create("Snow");
        weather->RainObj = rain;
        weather->SnowObj = snow;
        // Both start switched off, so an object found active later can only have been switched on
        // by Set.
        rain->SetActive(false);
        snow->SetActive(false);
    }

    WeatherEffects* weather = nullptr;
    GameObject* rain = nullptr;
    GameObject* snow = nullptr;
};

TEST_F(WeatherEffectsTest, EachMapWeatherShowsOnlyItsObject) {
    struct Step {
        eWeatherType type;
        bool force;
        bool rain;
        bool snow;
    };
    // The order matters, since the same component goes through all steps: snow after rain shows
    // that the old object is hidden, and rain after none shows that it can come back.
    const Step steps[] = {{eWeatherType::Rain, false, true, false},
                          {eWeatherType::Snow, false, false, true},
                          {eWeatherType::None, false, false, false},
                          {eWeatherType::Rain, false, true, false}};
    for (const Step& s : steps) {
        weather->Set(s.type, s.force);
        EXPECT_EQ(weather->CurWeatherType, s.type);
        EXPECT_EQ(rain->activeSelf(), s.rain) << EnumName(s.type);
        EXPECT_EQ(snow->activeSelf(), s.snow) << EnumName(s.type);
    }
    // the same weather again changes nothing unless forced
    weather->SetActive(false);
    // Switching the weather off hid the rain but left the current type at Rain. The unforced call
    // therefore sees no change and does nothing, while the forced one below applies the type
    // again.
    weather->Set(eWeatherType::Rain, false);
    EXPECT_FALSE(rain->activeSelf());
    weather->Set(eWeatherType::Rain, true);
    EXPECT_TRUE(rain->activeSelf());
}

TEST_F(WeatherEffectsTest, LowQualityShowsNoWeather) {
    // The switch is static and outranks force. The stored type becomes None instead of the
    // requested Snow, so the component does not claim weather it is not showing.
    WeatherEffects::Enabled = false;
    weather->Set(eWeatherType::Snow, true);
    EXPECT_EQ(weather->CurWeatherType, eWeatherType::None);
    EXPECT_FALSE(snow->activeSelf());
}

// The shipped template: both kinds start off; the chosen one falls from above the view
// through it, and the other stays empty.
TEST(WeatherTemplateTest, TheChosenWeatherFallsThroughTheView) {
    // This test has no fixture, so it resets the runtime itself, here for a clean start and at the
    // end for whatever runs next.
    engine::Runtime::ResetForTests();
    // The template has to be registered before Inst is called, because the instance checked here
    // gets its two objects from it.
    WeatherEffects::RegisterTemplate();
    WeatherEffects* weather = WeatherEffects::Inst();
    ASSERT_NE(weather, nullptr);
    ASSERT_TRUE(weather->RainObj);
    ASSERT_TRUE(weather->SnowObj);
    EXPECT_FALSE(weather->RainObj->activeSelf());
    EXPECT_FALSE(weather->SnowObj->activeSelf());
    weather->Set(eWeatherType::Rain, false);
    engine::Headless::StepFrames(30);
    auto* rain = weather->RainObj->GetComponent<engine::ParticleSystem>();
    auto* snow = weather->SnowObj->GetComponent<engine::ParticleSystem>();
    EXPECT_GT(rain->particleCount(), 40);
    // The snow object was never switched on, so its system has had no chance to emit.
    EXPECT_EQ(snow->particleCount(), 0);
    // The rain's own up axis has to point almost straight down: a y below -0.9 allows a tilt of
    // about 25 degrees from the vertical.
    EXPECT_LT(rain->transform()->up().y, -0.9f) << "falling down";
    engine::Runtime::ResetForTests();
}

}  // namespace
