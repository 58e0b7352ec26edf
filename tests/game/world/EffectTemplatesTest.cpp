// The shipped effects: every effect name the tables and the battle use is a pool template,
// and every template shows something when it plays: frames found in their art, or particles.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "support/RuntimeFixture.h"
#include "ui/EffectUtil.h"
#include "world/EffectTemplates.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"

namespace {

// every cell of the shipped tables that names an effect
std::set<std::string> TableEffectNames() {
    std::set<std::string> names;
    // A name counts when it fills a whole part between bars or line ends. The closing bar is
    // looked at but not consumed, so in "1|FX_A|FX_B" it can still open the match for FX_B. Group
    // 2 is the name without its leading bar.
    const std::regex cell(R"((^|\|)(FX_[A-Z0-9_]+)(?=\||$))");
    for (const auto& file : std::filesystem::directory_iterator(std::string(ONAIR_SOURCE_DIR) + "/content/tables")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            for (std::sregex_iterator it(line.begin(), line.end(), cell), end; it != end; ++it) names.insert((*it)[2]);
        }
    }
    return names;
}

class EffectTemplatesTest : public testing_support::RuntimeFixture {};

TEST_F(EffectTemplatesTest, EveryEffectTheTablesAndTheBattleNameIsATemplate) {
    const auto registered = EffectTemplateNames();
    const std::set<std::string> known(registered.begin(), registered.end());
    std::set<std::string> used = TableEffectNames();
    // Guards against an empty pass: if the tables yielded no names, the loop below would check
    // next to nothing and succeed.
    ASSERT_GT(used.size(), 25u);
    // Names without the FX_ prefix, which the pattern above can't find in the tables.
    for (const char* code : {"USE_HEAL", "SPWAN_MONSTER", "EXPLOSION_HG", "LVUP_PET"}) used.insert(code);
    for (const std::string& name : used) EXPECT_TRUE(known.contains(name)) << name << " has no effect template";
}

TEST_F(EffectTemplatesTest, EveryTemplateShowsItsFramesOrParticlesWhenPlayed) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    ProjectLayers::Define();
    SortingLayerUtil::Init();
    RegisterEffectTemplates();
    // C++ has no arrays of length zero, so one blank entry stands behind a span of length 0 and is
    // never read.
    static const PoolEntry none[] = {{"", "", 0}};
    RegisterPoolTemplates(std::span(none, 0), {});
    ASSERT_NE(Pool_World::Inst(), nullptr);
    for (std::string_view name : EffectTemplateNames()) {
        SCOPED_TRACE(std::string(name));
        engine::Transform* copy = ObjectPool::Spawn(name, nullptr);
        ASSERT_NE(copy, nullptr);
        const auto* settings = copy->GetComponent<EffectUtil>();
        ASSERT_NE(settings, nullptr);
        EXPECT_GT(settings->PlayTime, 0.0f);
        // Gives sprites and particle systems two frames to put something up before they are
        // counted.
        Frames(2);
        int shown = 0;
        std::vector<engine::CollectionSprite*> frames;
        copy->GetComponentsInChildren(frames, false);
        for (auto* sprite : frames) {
            EXPECT_NE(sprite->definition(), nullptr) << "frame " << sprite->spriteName() << " missing";
            // A sprite counts when its renderer is on, a particle system when it has live
            // particles; one of either is enough for the template to pass.
            shown += sprite->spriteRenderer()->enabled() ? 1 : 0;
        }
        std::vector<engine::ParticleSystem*> particles;
        copy->GetComponentsInChildren(particles, false);
        for (auto* system : particles) shown += system->particleCount() > 0 ? 1 : 0;
        EXPECT_GT(shown, 0) << "nothing on screen";
        // Returned before the next name, so the templates are tried one at a time.
        ObjectPool::Despawn(copy);
    }
}

}  // namespace
