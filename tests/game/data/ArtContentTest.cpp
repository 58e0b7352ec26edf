// The shipped art covers what the shipped tables name: every sprite-table row's sprite in
// its atlas and every projectile's sprite in the projectile collection, at both scales.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/sprites/SpriteSheet.h"
#include "support/RuntimeFixture.h"

namespace {

struct Use {
    std::string sprite, set;
    int line;
};

// column `spriteColumn` of every row of a shipped table, in `set` or in the row's column `setColumn`
std::vector<Use> Uses(const std::string& table, size_t spriteColumn, int setColumn, const std::string& set) {
    std::ifstream in(std::string(ONAIR_SOURCE_DIR) + "/content/tables/" + table);
    std::vector<Use> uses;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
            cells.push_back(line.substr(start, bar - start));
        }
        cells.push_back(line.substr(start));
        if (cells.size() <= spriteColumn) continue;
        const std::string name = cells[spriteColumn];
        if (name.empty() || name == "none") continue;
        uses.push_back({name, setColumn >= 0 ? cells[static_cast<size_t>(setColumn)] : set, number});
    }
    return uses;
}

class ArtContent : public testing_support::RuntimeFixture {};

TEST_F(ArtContent, EverySpriteATableNamesExistsInItsSetAtBothScales) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    std::vector<std::pair<std::string, Use>> uses;
    for (const Use& u : Uses("SpriteInfo.txt", 0, 1, "")) uses.push_back({"SpriteInfo.txt", u});
    for (const Use& u : Uses("ProjectileInfo.txt", 2, -1, "Projectile")) uses.push_back({"ProjectileInfo.txt", u});
    ASSERT_GT(uses.size(), 100u);
    for (const char* platform : {"1x", "2x"}) {
        std::map<std::string, std::unique_ptr<engine::SpriteSheet>> sheets;
        for (const auto& [table, use] : uses) {
            auto& sheet = sheets[use.set];
            if (!sheet) sheet = engine::SpriteSheet::Load(use.set, platform);
            ASSERT_NE(sheet, nullptr) << use.set << " at " << platform;
            EXPECT_NE(sheet->GetSprite(use.sprite), nullptr)
                << table << ":" << use.line << ": " << use.sprite << " not in " << use.set << " at " << platform;
        }
    }
}

}  // namespace
