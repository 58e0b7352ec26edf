// The same scripted play twice from a fresh data folder with the same seed: the first stage of
// a run of the shipped content, fought by the scripted player through the keyboard. Every
// battle event is written down as it shows in the game, frame by frame: characters appearing,
// hits (health lost), deaths, drops lying on the ground, and the run's and the profile's gold.
// Both plays give the same hash of that log, and the hash is pinned (WindowedRunTest.cpp plays
// the pinned battle once more in a window).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "ShippedRunFixture.h"
#include "engine/object/Objects.h"
#include "support/StageFighter.h"
#include "world/BaseDropItem.h"
#include "world/DropItemBox.h"
#include "world/WorldMain.h"

namespace {

using testing_support::WaitFor;

// What the battle shows, one frame at a time, hashed line by line (FNV-1a).
class BattleLog {
public:
    void Watch(int frame) {
        frame_ = frame;
        std::set<const BaseChar*> standing;
        for (const BaseChar* c : CharManager::Inst()->All()) {
            standing.insert(c);
            const auto [seen, appeared] = health_.try_emplace(c, c->HP);
            if (appeared) {
                Add("spawn " + Name(*c) + " at " + Place(c->Trans->position()) + " hp " + std::to_string(c->HP));
                continue;
            }
            if (c->HP < seen->second) Add("hit " + Name(*c) + " to " + std::to_string(c->HP));
            if (c->HP <= 0 && seen->second > 0) Add("death " + Name(*c));
            seen->second = c->HP;
        }
        std::erase_if(health_, [&standing](const auto& entry) { return !standing.count(entry.first); });

        std::set<const BaseDropItem*> lying;
        for (const BaseDropItem* drop : engine::FindObjectsOfType<BaseDropItem>()) {
            if (drop->Removed || !drop->gameObject()->activeInHierarchy()) continue;
            lying.insert(drop);
            if (drops_.insert(drop).second) {
                const auto* box = dynamic_cast<const DropItemBox*>(drop);
                Add("drop " + (box ? box->BoxData.ItemID : std::string("gold")) + " at " + Place(drop->transform()->position()));
            }
        }
        std::erase_if(drops_, [&lying](const BaseDropItem* d) { return !lying.count(d); });

        const int runGold = PlayData::Inst()->MainCharData.Gold();
        const std::int64_t profileGold = USER::Data().GetGold();
        if (runGold != runGold_ || profileGold != profileGold_) {
            Add("gold " + std::to_string(runGold) + " / " + std::to_string(profileGold));
            runGold_ = runGold;
            profileGold_ = profileGold;
        }
    }
    std::uint64_t Hash() const { return hash_; }
    int Events() const { return events_; }

private:
    static std::string Name(const BaseChar& c) { return c.gameObject()->name(); }
    static std::string Place(const engine::Vector3& p) {
        return std::to_string(std::lround(p.x * 10.0f)) + "," + std::to_string(std::lround(p.y * 10.0f));
    }
    void Add(const std::string& event) {
        ++events_;
        for (const char ch : std::to_string(frame_) + " " + event + "\n") {
            hash_ = (hash_ ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        }
    }

    std::map<const BaseChar*, int> health_;
    std::set<const BaseDropItem*> drops_;
    int runGold_ = -1;
    std::int64_t profileGold_ = -1;
    int frame_ = 0;
    int events_ = 0;
    std::uint64_t hash_ = 14695981039346656037ull;
};

class Determinism : public e2e_support::ShippedRunFixture {
protected:
    Determinism() : ShippedRunFixture("determinism", 4242) {}

    // A fresh game on an empty data folder, the first stage played to its end; its log.
    BattleLog PlayTheFirstStage() {
        StartRun();
        PlayData::Inst()->StageOrders = {};
        PlayData::Inst()->StageOrders.push(1);
        BattleLog log;
        EXPECT_TRUE(WaitFor([] { return testing_support::StageFighter::ChooseWeapon(); }, 1200)) << "the weapon choice";
        EXPECT_TRUE(WaitFor([] { return WorldMain::IsValid() && WorldMain::Inst()->IsStart; }, 2400));
        testing_support::StageFighter fighter;
        int frame = 0;
        EXPECT_TRUE(WaitFor([&] {
            log.Watch(++frame);
            if (Spawner().CurState == SpawnManager::eState::End) return true;
            fighter.Step();
            return false;
        }, 40000)) << Standing();
        fighter.ReleaseAll();
        return log;
    }
    void Again() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove_all(entry.path());
        SetUp();
    }
};

// The pinned battle. A change of content (tables, stages, balance) or of the scripted player
// may change it legitimately: check that the two plays of the next test still agree, then pin
// the new value this prints.
constexpr std::uint64_t kPinned = 0xb9b8298fb360e576ull;

TEST_F(Determinism, TheSeededBattleIsThePinnedOne) {
    const BattleLog log = PlayTheFirstStage();
    EXPECT_GT(log.Events(), 50) << "a stage's worth of spawns, hits, deaths, drops and gold";
    EXPECT_EQ(log.Hash(), kPinned) << "the battle of seed 4242 changed (" << log.Events()
                                   << " events): expected after a change of content or of the scripted player; if the "
                                      "two plays of TheSameSeedAndTheSamePlayGiveTheSameBattle agree, pin 0x"
                                   << std::hex << log.Hash();
}

TEST_F(Determinism, TheSameSeedAndTheSamePlayGiveTheSameBattle) {
    const BattleLog first = PlayTheFirstStage();
    Again();
    const BattleLog second = PlayTheFirstStage();
    EXPECT_EQ(second.Events(), first.Events());
    EXPECT_EQ(second.Hash(), first.Hash()) << "two plays of the same seed differ: something draws outside the seeded random "
                                              "numbers or depends on an address, the clock or an unordered walk";
}

}  // namespace
