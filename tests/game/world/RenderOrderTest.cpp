/*
 * Checks the draw order computed from a position and the lookup of named sorting layers. The first
 * suite feeds a table of points to one parameterised test, which compares exact integers. The
 * second runs on a fixture that resets the layer records, defines the project's layers and resets
 * again afterwards, so lookups by enum can be compared with the engine's own name-to-id registry.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/ProjectLayers.h"
#include "engine/render/SortingLayer.h"
#include "support/RuntimeFixture.h"
#include "world/AtlasDepthUtil.h"
#include "world/GameUtil.h"
#include "world/SortingLayerUtil.h"

namespace {

// The expected value is 2x plus -1000y, each rounded by itself with ties going to the even number:
// 3.0 and -0.5 give 6 + 500 = 506.
struct OrderCase {
    float x, y;
    int expected;
};

class CalSortingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CalSortingOrder, RoundsEachTermToEvenAndAdds) {
    const OrderCase& c = GetParam();
    // z is 7 in each case and no expected value contains it, so an order that depended on z would
    // fail here.
    EXPECT_EQ(GameUtil::CalSortingOrder({c.x, c.y, 7.0f}), c.expected) << c.x << ", " << c.y;
}

// In the last case the x term stops at INT_MAX and the y term at INT_MIN, and their sum is -1.
INSTANTIATE_TEST_SUITE_P(Cases, CalSortingOrder,
                         ::testing::Values(OrderCase{0.25f, 0.0f, 0},        // 0.5 rounds to 0
                                           OrderCase{0.75f, 0.0f, 2},        // 1.5 rounds to 2
                                           OrderCase{0.0f, -0.0025f, 2},     // 2.5 rounds to 2
                                           OrderCase{-1.25f, 0.0f, -2},      // -2.5 rounds to -2
                                           OrderCase{0.0f, 1.0f, -1000},     // higher draws behind
                                           OrderCase{3.0f, -0.5f, 506},      // terms add
                                           OrderCase{1.75f, 0.0f, 4},        // 3.5 rounds to 4
                                           // far points: the terms and their sum saturate
                                           OrderCase{2e9f, -3e6f, INT_MAX}, OrderCase{-2e9f, 3e6f, INT_MIN},
                                           OrderCase{2e9f, 3e6f, -1}));

class SortingLayerUtilTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The reset must come before Define, or it would discard what Define records.
        SortingLayerUtil::ResetForTests();
        ProjectLayers::Define();
    }
    void TearDown() override {
        SortingLayerUtil::ResetForTests();
        RuntimeFixture::TearDown();
    }
};

TEST_F(SortingLayerUtilTest, RegistersEveryLayerButBGUnderOnce) {
    // defining the project's layers (SetUp) records them: the game's start-up does nothing else
    EXPECT_TRUE(SortingLayerUtil::IsInit());
    EXPECT_EQ(SortingLayerUtil::BGUnder(), "");
    EXPECT_EQ(SortingLayerUtil::BGUnder_ID(), 0);
    struct Named {
        eSortingLayerType layer;
        const char* name;
    };
    for (Named n : {Named{eSortingLayerType::Default, "Default"}, Named{eSortingLayerType::BG, "BG"},
                    Named{eSortingLayerType::ObjectUnder, "ObjectUnder"}, Named{eSortingLayerType::Object, "Object"},
                    Named{eSortingLayerType::ObjectOver, "ObjectOver"}, Named{eSortingLayerType::Frame, "Frame"},
                    Named{eSortingLayerType::Sky, "Sky"}, Named{eSortingLayerType::UI, "UI"},
                    Named{eSortingLayerType::UIText, "UIText"}}) {
        EXPECT_EQ(SortingLayerUtil::GetName(n.layer), n.name);
        EXPECT_EQ(SortingLayerUtil::GetID(n.layer), engine::SortingLayer::NameToID(n.name)) << n.name;
    }
    // Equal ids in the loop would also result if each name resolved to one shared id; this
    // comparison rules that out.
    EXPECT_NE(SortingLayerUtil::OBJECT_ID(), SortingLayerUtil::BG_ID());
    EXPECT_EQ(SortingLayerUtil::UIText(), "UIText");
    EXPECT_EQ(AtlasDepthUtil::GetDepth("Game"), 0);
}

}  // namespace
