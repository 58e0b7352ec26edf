// The shipped rigs against the tables that name their parts: every character's skeleton, clip
// set, skins, slots and bones, the attack events, and every picture a rig shows in the sprite
// collection the art packer wrote for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::string>;

// A file that cannot be opened gives an empty string, not an error, so a missing table reads as
// one with no rows. Binary mode keeps line endings as they are stored.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits each line at '|'. An empty cell in the middle is kept, but one at the very end is
// dropped: "a||c" gives three cells and "a|b|" only two. Callers therefore use at(), which throws
// on a short row, or check the size first.
std::vector<Row> Table(const std::string& name) {
    std::vector<Row> rows;
    std::istringstream lines(ReadFile(fs::path(ONAIR_SOURCE_DIR) / "content/tables" / (name + ".txt")));
    std::string line;
    while (std::getline(lines, line)) {
        // The text was read in binary, so a Windows line ending leaves a carriage return that
        // would stick to the last cell and spoil name comparisons. A line holding nothing else
        // becomes empty and is skipped below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        Row row;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, '|')) row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

// The player's head rig is not a row of SpineInfo: the player's loader names it.
const char* const kHeadRig = "cha_head_spine_SkeletonData";
// The fly-over bomber's and the parachute's rigs, named by their pool templates.
const char* const kBomberRig = "Dragon_SkeletonData";
const char* const kParachuteRig = "Parachute_SkeletonData";

// One rig in two forms: the runtime's parsed data, and the raw JSON for the collection and image
// names the tests read directly. A null data marks a load that failed, and json is then left
// unset.
struct Rig {
    std::shared_ptr<const engine::SkeletonData> data;
    nlohmann::json json;
};

class RigContentTest : public testing::Test {
protected:
    static fs::path Resources() { return ONAIR_RESOURCES_DIR; }

    // the rig as the build wrote it, read by the runtime's reader; null (and a failure) when
    // it is missing or refused
    const Rig* Load(const std::string& name) {
        // A failed load stays in the map with null data, so asking for it again returns null
        // without reading the file or reporting the failure a second time.
        auto found = rigs_.find(name);
        if (found != rigs_.end()) return found->second.data ? &found->second : nullptr;
        Rig& rig = rigs_[name];
        const std::string text = ReadFile(Resources() / "Anims" / (name + ".json"));
        std::string error;
        rig.data = engine::SkeletonJson::Read(text, "Anims/" + name, &error);
        EXPECT_TRUE(rig.data) << error;
        // Parsed only after the reader has accepted the text, because parse throws on malformed
        // input.
        if (rig.data) rig.json = nlohmann::json::parse(text);
        return rig.data ? &rig : nullptr;
    }

    // the sprite names of a collection as packed at 1x
    const std::set<std::string>& Sprites(const std::string& collection) {
        // The file is read on the first request for a collection only; a missing file is
        // remembered as an empty set.
        auto [at, fresh] = sprites_.try_emplace(collection);
        if (fresh) {
            std::istringstream lines(ReadFile(Resources() / "Sprites/1x" / (collection + ".txt")));
            std::string word, name, line;
            while (std::getline(lines, line)) {
                std::istringstream words(line);
                // Only lines whose first word is "sprite" count, and only their second word is
                // kept: "sprite head_01 0 0" adds "head_01".
                if (words >> word >> name && word == "sprite") at->second.insert(name);
            }
        }
        return at->second;
    }

    // Groups the clip names in column 3 under the set name in column 1, keeping table order.
    static std::map<std::string, std::vector<std::string>> ClipSets() {
        std::map<std::string, std::vector<std::string>> sets;
        for (const Row& row : Table("CharAnimInfo")) sets[row.at(1)].push_back(row.at(3));
        return sets;
    }

    // Load hands out pointers into this map and Sprites a reference into the next. Inserting into
    // a std::map does not move its elements, so a test can hold the body rig while the head rig
    // loads; a container that relocates its elements would leave those pointers dangling.
    std::map<std::string, Rig> rigs_;
    std::map<std::string, std::set<std::string>> sprites_;
};

// Each CharSubInfo row is the starting point: column 5 picks the SpineInfo row, column 2 the clip
// set, column 4 the slot set, and columns 6 and 7 the body and head skins. Everything those rows
// name is then looked up in the loaded rig. An ASSERT ends the whole test at the first broken
// link, while an EXPECT lets the remaining characters be checked.
TEST_F(RigContentTest, EveryCharacterFindsItsClipsSkinsSlotsAndBonesInItsRig) {
    std::map<std::string, Row> spines;
    for (const Row& row : Table("SpineInfo")) spines[row.at(0)] = row;
    std::map<std::string, std::vector<Row>> slotSets;
    for (const Row& row : Table("CharSlotInfo")) slotSets[row.at(1)].push_back(row);
    const auto clipSets = ClipSets();
    const std::set<std::string> headSlotTypes = {"Helmet", "Head_Normal", "Head_Helmet", "Hair_Front", "L_Ear", "R_Ear"};

    int checked = 0;
    for (const Row& look : Table("CharSubInfo")) {
        const std::string& id = look.at(0);
        // An unknown key makes operator[] insert an empty row, which is what the next assertion
        // detects.
        const Row& spine = spines[look.at(5)];
        ASSERT_FALSE(spine.empty()) << id << ": no skeleton row " << look.at(5);
        const std::string& rigName = spine.at(1);
        const Rig* rig = Load(rigName);
        ASSERT_NE(rig, nullptr) << id << ": " << rigName;
        const bool player = look.at(1) == "MainChar";
        const Rig* head = player ? Load(kHeadRig) : nullptr;
        if (player) ASSERT_NE(head, nullptr);
        ++checked;

        // An absent "collection" key yields an empty string, so it is reported as a mismatch
        // instead of throwing.
        EXPECT_EQ(rig->json.value("collection", ""), spine.at(2)) << rigName << " is drawn from another collection";
        ASSERT_TRUE(clipSets.count(look.at(2))) << id << ": no clip set " << look.at(2);
        for (const std::string& clip : clipSets.at(look.at(2))) {
            // The head rig plays the same clips as the body, so a player's clip has to exist in
            // both. For other characters head is null and is skipped.
            for (const Rig* r : {rig, head}) {
                if (!r) continue;
                const engine::Animation* animation = r->data->FindAnimation(clip);
                ASSERT_NE(animation, nullptr) << id << ": " << r->json.value("collection", "") << " rig lacks " << clip;
                EXPECT_GT(animation->duration(), 0.0f) << id << ": " << clip;
            }
        }
        EXPECT_NE(rig->data->FindSkin(look.at(6)), nullptr) << id << ": " << rigName << " has no skin " << look.at(6);
        if (head) EXPECT_NE(head->data->FindSkin(look.at(7)), nullptr) << id << ": no head skin " << look.at(7);
        for (const Row& slot : slotSets[look.at(4)]) {
            // The condition groups as (head slot type and head rig present). A player's "Helmet"
            // slot is looked for in the head rig, while the same type on a character without a
            // head rig is looked for in its own.
            const Rig* holder = headSlotTypes.count(slot.at(2)) && head ? head : rig;
            const int index = holder->data->FindSlot(slot.at(3));
            ASSERT_GE(index, 0) << id << ": no slot " << slot.at(3);
            // Attachments are filed by slot index, so the slot has to be found before its picture
            // can be looked up in the default skin.
            EXPECT_NE(holder->data->defaultSkin()->Find(index, slot.at(4)), nullptr)
                << id << ": slot " << slot.at(3) << " has no attachment " << slot.at(4);
        }
        // These bone cells may be empty, and an empty one is skipped, but the row itself must
        // reach column 10 or at() throws.
        for (int column : {7, 8, 10}) {
            const std::string& bone = spine.at(column);
            if (!bone.empty()) EXPECT_GE(rig->data->FindBone(bone), 0) << id << ": " << rigName << " has no bone " << bone;
        }
    }
    // Without this, an empty or missing CharSubInfo table would pass, since the loop would never
    // run.
    EXPECT_GT(checked, 0);
}

// The head is a rig of its own that plays the body's clips: at every moment of every player
// clip its chest must be where the body's is, or the head drifts off the shoulders (the face's
// own "wink" and "angry" leave the chest where the body's same clips leave it).
TEST_F(RigContentTest, ThePlayersHeadRidesTheBodyThroughEveryClip) {
    const Rig* body = Load("cha_body_spine_SkeletonData");
    const Rig* head = Load(kHeadRig);
    ASSERT_TRUE(body && head);
    std::set<std::string> clips;
    auto sets = ClipSets();
    // Collecting into a set means a clip listed for both player sets is sampled once.
    for (const char* set : {"ANIM_PLAYER", "ANIM_PLAYER_SWD"}) clips.insert(sets[set].begin(), sets[set].end());
    for (const std::string& clip : clips) {
        const float duration = body->data->FindAnimation(clip)->duration();
        // Four moments spread over the clip, the last just short of its end: a clip of 2 seconds
        // is sampled at 0, 0.6, 1.3 and 1.98.
        for (float at : {0.0f, duration * 0.3f, duration * 0.65f, duration * 0.99f}) {
            float placed[2][6];
            int index = 0;
            for (const Rig* rig : {body, head}) {
                // A new skeleton and state for each sample start from the set-up pose, so nothing
                // carries over from the previous moment or from the other rig.
                engine::Skeleton skeleton(*rig->data);
                engine::AnimationState state(*rig->data);
                ASSERT_TRUE(state.SetAnimation(0, clip, false)) << clip;
                // The order matters: Update moves the clip's time, Apply poses the bones for that
                // time, and UpdateWorldTransform turns the pose into the world values read below.
                state.Update(at);
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                const engine::Bone* chest = skeleton.FindBone("body02");
                ASSERT_NE(chest, nullptr);
                const float values[6] = {chest->a, chest->b, chest->c, chest->d, chest->worldX, chest->worldY};
                std::copy(std::begin(values), std::end(values), placed[index++]);
            }
            // Row 0 is the body and row 1 the head. Values 0 to 3 are the bone's matrix and 4 and
            // 5 its position, so a turned or scaled chest fails as well as a shifted one. The
            // tolerance allows for float rounding.
            for (int v = 0; v < 6; ++v) EXPECT_NEAR(placed[0][v], placed[1][v], 1e-4f) << clip << " at " << at << " value " << v;
        }
    }
}

TEST_F(RigContentTest, AttackClipsRaiseTheEventsThatFireTheirWeapons) {
    // A clip passes when it has at least one of the listed events, so a boss's "atk" may raise
    // either "shoot" or "slash".
    struct Case {
        const char* set;
        const char* clip;
        std::set<std::string> events;  // one of them
    };
    const Case cases[] = {
        {"ANIM_PLAYER", "gun_shoot", {"shoot"}},   {"ANIM_PLAYER", "pistol_shoot", {"shoot"}},
        {"ANIM_PLAYER", "throw", {"throw"}},       {"ANIM_PLAYER_SWD", "swd_atk", {"slash"}},
        {"ANIM_BOSS", "atk", {"shoot", "slash"}}, {"ANIM_PET", "atk", {"shoot", "slash"}},
        {"ANIM_MONSTER", "atk", {"shoot", "slash"}}, {"ANIM_MONSTER", "throw", {"throw"}},
    };
    // Built by joining two tables: a look names its clip set and its spine row, and the spine row
    // names the rig. Using a set means a rig shared by several looks is tested once per case.
    std::map<std::string, std::set<std::string>> rigsOfSet;
    std::map<std::string, std::string> rigOfSpine;
    for (const Row& row : Table("SpineInfo")) rigOfSpine[row.at(0)] = row.at(1);
    for (const Row& look : Table("CharSubInfo")) rigsOfSet[look.at(2)].insert(rigOfSpine[look.at(5)]);
    rigsOfSet["ANIM_PLAYER"].insert(kHeadRig);
    for (const Case& c : cases) {
        for (const std::string& rigName : rigsOfSet[c.set]) {
            // The head rig plays the player's clips too, but the events are required of the body
            // rigs only.
            if (rigName == kHeadRig) continue;
            const Rig* rig = Load(rigName);
            ASSERT_NE(rig, nullptr);
            const engine::Animation* animation = rig->data->FindAnimation(c.clip);
            ASSERT_NE(animation, nullptr) << rigName << " lacks " << c.clip;
            bool raised = false;
            for (const std::string& event : c.events) raised = raised || animation->HasEvent(event);
            EXPECT_TRUE(raised) << rigName << ": " << c.clip << " fires nothing";
        }
    }
}

TEST_F(RigContentTest, EveryPictureARigShowsIsInItsCollection) {
    int rigsSeen = 0;
    for (const auto& file : fs::directory_iterator(Resources() / "Anims")) {
        if (file.path().extension() != ".json") continue;
        // Load adds the folder and extension itself, so it is given the bare stem.
        const Rig* rig = Load(file.path().stem().string());
        ASSERT_NE(rig, nullptr);
        ++rigsSeen;
        const std::string collection = rig->json.value("collection", "");
        ASSERT_FALSE(collection.empty()) << file.path() << " names no collection";
        const std::set<std::string>& sprites = Sprites(collection);
        // Skins hold slots, slots hold attachments, and each attachment describes the region it
        // shows, hence the three nested loops.
        for (const auto& [skin, slots] : rig->json["skins"].items()) {
            for (const auto& [slot, attachments] : slots.items()) {
                for (const auto& [name, region] : attachments.items()) {
                    // A region without an "image" key shows the sprite named after its attachment:
                    // "gun" with no image needs a sprite "gun". The name "Empty" is exempt and
                    // needs no sprite.
                    const std::string image = region.value("image", name);
                    if (image != "Empty") {
                        EXPECT_TRUE(sprites.count(image)) << file.path().stem() << " " << skin << "/" << slot << " shows "
                                                          << image << ", not in " << collection;
                    }
                }
            }
        }
    }
    // Fails when the folder holds no rigs, where the loop alone would pass.
    EXPECT_GT(rigsSeen, 0);
}

// the game swaps these into the player's slots: helmets of skins and items, every weapon
// item and the parts its weapon row names; and the rigs of the bomber and the parachute
TEST_F(RigContentTest, ThePicturesTheGamePutsInThePlayersSlotsAndTheFlyOverRigsAreThere) {
    const std::set<std::string>& sprites = Sprites("MainChar");
    for (const Row& skin : Table("SkinInfo")) {
        // The size is checked first because a row that ends in an empty helmet cell, such as
        // "s1|", comes back with a single cell.
        if (skin.size() > 1 && !skin[1].empty()) EXPECT_TRUE(sprites.count(skin[1])) << "helmet " << skin[1] << " of " << skin[0];
    }
    std::set<std::string> weapons;
    for (const Row& item : Table("ItemInfo")) {
        const std::string& type = item.at(3);
        if (type == "Helmet" || type == "Weapon" || type == "SubWeapon") {
            EXPECT_TRUE(sprites.count(item.at(7))) << type << " item " << item.at(0) << " shows " << item.at(7);
        }
        // The ids gathered here limit the next loop to weapons that exist as items, so other
        // WeaponInfo rows are not held to the player's collection.
        if (type == "Weapon" || type == "SubWeapon") weapons.insert(item.at(0));
    }
    for (const Row& weapon : Table("WeaponInfo")) {
        // Rows with fewer than 42 cells are passed over, which also keeps the part columns up to
        // 40 within range.
        if (!weapons.count(weapon.at(0)) || weapon.size() < 42) continue;
        for (int column : {32, 34, 36, 38, 40}) {
            const std::string& part = weapon.at(static_cast<std::size_t>(column));
            if (!part.empty()) EXPECT_TRUE(sprites.count(part)) << "weapon " << weapon.at(0) << " part " << part;
        }
    }
    const Rig* bomber = Load(kBomberRig);
    // The assertion stops the test before the null pointer could be used below.
    ASSERT_NE(bomber, nullptr);
    EXPECT_NE(bomber->data->FindSkin("bomber_blue"), nullptr);
    for (const char* clip : {"fly_loop", "fly_action"}) EXPECT_NE(bomber->data->FindAnimation(clip), nullptr) << clip;
    const Rig* parachute = Load(kParachuteRig);
    ASSERT_NE(parachute, nullptr);
    for (const char* clip : {"idle", "end"}) EXPECT_NE(parachute->data->FindAnimation(clip), nullptr) << clip;
}

}  // namespace
