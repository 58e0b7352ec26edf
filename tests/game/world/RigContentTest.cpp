#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/skeleton/SkeletonJson.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rig each clip set of the clip table plays on.
const std::map<std::string, std::string> kRigOfSet = {{"ANIM_PLAYER", "player"}, {"ANIM_PLAYER_SWD", "player"}};

// the events the attacks need, by clip
const std::map<std::string, std::string> kAttackEvents = {
    {"gun_shoot", "shoot"}, {"pistol_shoot", "shoot"}, {"swd_atk", "slash"}, {"throw", "throw"}};

TEST(RigContentTest, EveryClipTheClipTableNamesIsInItsRigWithItsAttackEvents) {
    std::map<std::string, std::set<std::string>> clipsOfRig;
    std::istringstream table(ReadFile(std::string(ONAIR_SOURCE_DIR) + "/content/tables/CharAnimInfo.txt"));
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string id, set, role, clip;
        std::getline(cells, id, '|');
        std::getline(cells, set, '|');
        std::getline(cells, role, '|');
        std::getline(cells, clip, '|');
        auto rig = kRigOfSet.find(set);
        if (rig != kRigOfSet.end()) clipsOfRig[rig->second].insert(clip);
    }
    ASSERT_FALSE(clipsOfRig.empty());
    for (const auto& [rig, clips] : clipsOfRig) {
        std::string error;
        auto data = engine::SkeletonJson::Read(ReadFile(std::string(ONAIR_RESOURCES_DIR) + "/Anims/" + rig + ".json"),
                                               "Anims/" + rig, &error);
        ASSERT_TRUE(data) << error;
        for (const std::string& clip : clips) {
            const engine::Animation* animation = data->FindAnimation(clip);
            ASSERT_NE(animation, nullptr) << rig << " lacks " << clip;
            EXPECT_GT(animation->duration(), 0.0f) << clip;
            auto event = kAttackEvents.find(clip);
            if (event != kAttackEvents.end()) {
                EXPECT_TRUE(animation->HasEvent(event->second)) << clip << " raises no " << event->second;
            }
        }
        EXPECT_NE(data->FindSkin("hero2"), nullptr);
    }
}

}  // namespace
