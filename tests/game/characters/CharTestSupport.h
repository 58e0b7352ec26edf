#pragma once
// A battle character on a small test rig, with the animation calls it makes recorded: the
// clips and their lengths are the test's own, so clip timing rules read exactly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/RuntimeFixture.h"
#include "world/SortingLayerUtil.h"

namespace char_test {

// clips: idle and run loop; atk 0.5 s with its shot at 0.05 s; atk_short 0.1 s, atk_long 0.6 s; two damage
// clips; die 0.8 s; the rolls 0.5 s
inline constexpr const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 0.6},
    {"name": "aim", "parent": "hip", "x": 0.5, "y": 0.3},
    {"name": "arm", "parent": "hip", "x": 0.2, "y": 0.3},
    {"name": "gun", "parent": "arm", "x": 0.3}
  ],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"}, {"name": "slot_gun", "bone": "gun", "attachment": "gun"}],
  "skins": {"default": {"body": {"body": {"width": 0.6, "height": 1.0}},
                         "slot_gun": {"gun": {"width": 0.4, "height": 0.1}}}},
  "events": ["shoot"],
  "animations": {
    "idle": {"duration": 1.0},
    "run": {"duration": 0.6},
    "atk": {"duration": 0.5, "events": [{"time": 0.05, "name": "shoot"}]},
    "atk_short": {"duration": 0.1},
    "atk_long": {"duration": 0.6},
    "dmg1": {"duration": 0.4},
    "dmg2": {"duration": 0.3},
    "die": {"duration": 0.8},
    "back_roll": {"duration": 0.5},
    "front_roll": {"duration": 0.5},
    "eat": {"duration": 0.4}
  }
})";

inline std::shared_ptr<const engine::SkeletonData> Rig() {
    static std::shared_ptr<const engine::SkeletonData> data = [] {
        std::string error;
        std::shared_ptr<const engine::SkeletonData> read = engine::SkeletonJson::Read(kRig, "char-test-rig", &error);
        EXPECT_TRUE(read) << error;
        return read;
    }();
    return data;
}

struct AnimCall {
    std::string what;  // "once", "force" or "speed"
    std::string clip;
    int track = 0;
    float value = 0.0f;  // the mix of "once", the speed of "speed"
    bool operator==(const AnimCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const AnimCall& call) {
    return out << call.what << "(" << call.clip << ", " << call.track << ", " << call.value << ")";
}

// A character that records the animation calls and the hooks it is told.
class TestChar : public BaseChar {
public:
    using BaseChar::OnDamage;

    std::vector<AnimCall> calls;
    std::vector<std::string> hooks;
    std::vector<float> dieDelays;
    std::vector<BaseObject*> killed;
    std::vector<BaseObject*> hited;
    float fireRate = -1.0f;  // below 0: the base rule

    void PlayForce(const std::string& clip, int layer, bool loop) override {
        calls.push_back({"force", clip, layer, 0.0f});
        BaseChar::PlayForce(clip, layer, loop);
    }
    void PlayOnce(const std::string& clip, int layer, float mixDuration, float delay) override {
        calls.push_back({"once", clip, layer, mixDuration});
        BaseChar::PlayOnce(clip, layer, mixDuration, delay);
    }
    void SetSpeed(float speed, int layer) override {
        calls.push_back({"speed", "", layer, speed});
        BaseChar::SetSpeed(speed, layer);
    }
    float GetFireRate() const override { return fireRate >= 0.0f ? fireRate : BaseChar::GetFireRate(); }

    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override {
        dieDelays.push_back(delay);
        BaseChar::OnDie(attacker, crit, grenade, delay);
    }
    void OnKilled(BaseObject* dead) override { killed.push_back(dead); }
    void OnHited(BaseObject* hit) override { hited.push_back(hit); }

    // the calls that played a clip (once or force), in order
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const AnimCall& call : calls) {
            if (call.what != "speed") clips.push_back(call.clip);
        }
        return clips;
    }
};

class CharFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        BaseChar::ResetShared();
        CharHooks::Reset();
    }
    void TearDown() override {
        CharHooks::Reset();
        BaseChar::ResetShared();
        RuntimeFixture::TearDown();
    }

    // a character of the test rig with a stat block and the rig's clips under their roles
    template <typename T = TestChar>
    static T* Make(const std::string& name = "char", int health = 100) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SortingGroup>();
        T* c = go->template AddComponent<T>();
        CharStatData stat;
        stat.ID = name;
        stat.Health = health;
        stat.Radius = 0.4f;
        stat.Height = 1.2f;
        stat.Mobility = 3.0f;
        c->SetCharStatData(stat);
        c->SetByTool(Rig());
        c->InitChar();
        struct Role {
            eAnimClipType type;
            const char* clip;
        };
        for (const Role& role : {Role{eAnimClipType::Idle, "idle"}, Role{eAnimClipType::Run, "run"},
                                 Role{eAnimClipType::Atk, "atk"}, Role{eAnimClipType::Dmg01, "dmg1"},
                                 Role{eAnimClipType::Dmg02, "dmg2"}, Role{eAnimClipType::Die01, "die"},
                                 Role{eAnimClipType::Back_Roll, "back_roll"},
                                 Role{eAnimClipType::Front_Roll, "front_roll"}, Role{eAnimClipType::Eat, "eat"}}) {
            c->AddAnimClip(role.type, role.clip);
        }
        c->calls.clear();
        return c;
    }
};

}  // namespace char_test
