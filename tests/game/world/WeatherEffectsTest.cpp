// Rain and snow follow the map's weather, and never show on the low quality setting.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "support/RuntimeFixture.h"
#include "world/WeatherEffects.h"

namespace {

using engine::GameObject;

class WeatherEffectsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        weather = GameObject::Create("WeatherEffects")->AddComponent<WeatherEffects>();
        rain = GameObject::Create("Rain");
        snow = GameObject::Create("Snow");
        weather->RainObj = rain;
        weather->SnowObj = snow;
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
    weather->Set(eWeatherType::Rain, false);
    EXPECT_FALSE(rain->activeSelf());
    weather->Set(eWeatherType::Rain, true);
    EXPECT_TRUE(rain->activeSelf());
}

TEST_F(WeatherEffectsTest, LowQualityShowsNoWeather) {
    WeatherEffects::Enabled = false;
    weather->Set(eWeatherType::Snow, true);
    EXPECT_EQ(weather->CurWeatherType, eWeatherType::None);
    EXPECT_FALSE(snow->activeSelf());
}

}  // namespace
