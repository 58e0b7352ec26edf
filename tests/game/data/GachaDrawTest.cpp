// Chest draws with scripted draws: which row a draw picks, when the "nothing" weight is
// added, and that each draw makes exactly one weighted pick.

#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/GACHA_INFO.h"
#include "data/records/GachaInfo.h"
#include "support/ScriptedRandom.h"

namespace {

using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

class GachaDrawTest : public ::testing::Test {
protected:
    void SetUp() override { SecureConverter::XorCode(); }

    // Chest "box": a zero-weight first entry, then 0.1 and 0.2 (sum 0.3); chest "full":
    // weights adding up to 1; chest "zeros": no positive weight.
    data_test::ScopedTables tables_{data_test::Tables(data_test::TableFromRows<GachaInfoTable>(
        "1|box|n|never|0|1\n"
        "2|box|n|coin|0.1|1\n"
        "3|other|n|elsewhere|1|1\n"
        "4|box|n|gem|0.2|1\n"
        "5|full|n|left|0.5|1\n"
        "6|full|n|right|0.5|1\n"
        "7|zeros|n|z1|0|1\n"
        "8|zeros|n||0|1"))};
};

TEST_F(GachaDrawTest, DrawsPickByRunningSumWithAnOptionalNothingWeight) {
    const struct {
        const char* chest;
        float max;
        float draw;
        float drawMax;  // the bound the draw is made over: the weights' sum
        const char* item;  // nullptr: nothing
    } cases[] = {
        {"box", 1.0f, 0.0f, 1.0f, "never"},   // a draw of exactly 0 takes the zero-weight first entry
        {"box", 1.0f, 0.05f, 1.0f, "coin"},
        {"box", 1.0f, 0.3f, 1.0f, "gem"},
        {"box", 1.0f, 0.31f, 1.0f, nullptr},  // the remaining 0.7 stands for nothing
        {"box", 0.0f, 0.3f, 0.3f, "gem"},     // max 0: no nothing weight
        {"box", 0.2f, 0.3f, 0.3f, "gem"},     // max below the sum: no nothing weight
        {"full", 1.0f, 1.0f, 1.0f, "right"},  // weights reach max: never nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chest) + " max " + std::to_string(c.max) + " draw " + std::to_string(c.draw));
        ScriptedRandom draws;
        draws.Floats({c.draw});
        ScopedSharedRandom scope(draws);

        const GachaInfo* row = GACHA_INFO::Get(c.chest, c.max);
        ASSERT_EQ(draws.Count(), 1u);
        EXPECT_FLOAT_EQ(static_cast<float>(draws.Draws()[0].max), c.drawMax);
        if (c.item == nullptr) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->ItemID(), c.item);
        }
    }
}

TEST_F(GachaDrawTest, ChestWithoutPositiveWeightPicksUniformlyAndUnknownChestDrawsNothing) {
    ScriptedRandom draws;
    draws.Ints({1, 0});
    ScopedSharedRandom scope(draws);

    EXPECT_EQ(GACHA_INFO::GetItem("zeros", 0.0f), std::nullopt) << "the second entry names no item";
    EXPECT_EQ(GACHA_INFO::GetItem("zeros", 0.0f), "z1");
    EXPECT_EQ(draws.Count(ScriptedRandom::Kind::Int), 2u);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 2.0);

    EXPECT_FALSE(GACHA_INFO::Valid(""));
    EXPECT_FALSE(GACHA_INFO::Valid("missing"));
    EXPECT_TRUE(GACHA_INFO::Valid("other"));
    EXPECT_EQ(GACHA_INFO::Get("missing", 1.0f), nullptr);
    EXPECT_EQ(GACHA_INFO::GetItem("", 0.0f), std::nullopt);
    EXPECT_EQ(draws.Count(), 2u) << "an unknown chest makes no draw";
}

}  // namespace
