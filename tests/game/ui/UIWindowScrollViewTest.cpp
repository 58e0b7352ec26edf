// The pooled list window: how many cells a list makes and binds, where a short list sits,
// scrolling to a row, rebuilding, and lists whose cells have no size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Pool_World.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowScrollView.h"
#include "world/PoolTemplates.h"

namespace {

// a cell that records what it was bound to and told
class LayoutItemTest final : public BaseLayoutItem {
public:
    int found = 0;
    int updated = 0;
    std::string row;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void Finded() override { ++found; }
    void UpdateItem() override { ++updated; }
};

class UIWindowTestList final : public UIWindowScrollView<std::string, LayoutItemTest> {};

void LayoutItemTest::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    if (auto* list = dynamic_cast<UIWindowTestList*>(parentWin)) row = list->GetData(index);
}

// a cell without height, as a template drawn without its size
class LayoutItemFlat final : public BaseLayoutItem {};
class UIWindowFlatList final : public UIWindowScrollView<int, LayoutItemFlat> {};

class UIWindowScrollViewTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine::Resources::RegisterTemplate("LayoutItemTest", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 100.0f});
            root.AddComponent<LayoutItemTest>();
        });
        engine::Resources::RegisterTemplate("LayoutItemFlat", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({300.0f, 0.0f});
            root.AddComponent<LayoutItemFlat>();
        });
        static const PoolEntry world[] = {{"ui", "LayoutItemTest", 1}, {"ui", "LayoutItemFlat", 1}};
        RegisterPoolTemplates(world, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }

    // A list window on the manager: its view 500 long (five cells of 100), no spacing.
    template <typename Window>
    Window* MakeList(bool vertical, int rows, bool withMark = true) {
        engine::GameObject* root = engine::GameObject::Create("list");
        root->transform()->SetParent(Manager()->UINode.get(), false);
        engine::RectTransform* rect = root->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({1280.0f, 720.0f});
        auto* window = root->AddComponent<Window>();
        UIBuilder::ScrollList(*root, "Scroll", {0.5f, 0.5f}, vertical ? engine::Vector2{300, 500} : engine::Vector2{500, 100},
                              {}, vertical, 0.0f);
        if (withMark) {
            engine::RectTransform* mark = UIBuilder::Rect(*root, "NoList", {0.5f, 0.5f}, {200.0f, 60.0f});
            window->NoList = mark->gameObject();
        }
        for (int i = 0; i < rows; ++i) {
            if constexpr (std::is_same_v<Window, UIWindowTestList>) {
                window->DataList.push_back("row " + std::to_string(i));
            } else {
                window->DataList.push_back(i);
            }
        }
        return window;
    }

    static int ChildCells(UIWindowTestList* list) { return list->ItemNode()->transform()->childCount(); }
};

TEST_F(UIWindowScrollViewTest, PoolSizeFollowsTheViewUnlessEveryRowAsksForACell) {
    struct Case {
        int rows;
        bool forceMax;
        int startIndex;
        int poolSize;
        int firstRow;  // DataStartIndex
    };
    const Case cases[] = {
        {40, false, 0, 18, 0},   // five in view, ten extra, three more
        {12, false, 0, 12, 0},   // fewer rows than that: one cell each
        {40, true, 0, 40, 0},    // every list of the game: one cell per row
        {40, false, 30, 18, 22}, // a start near the end keeps the cells full
        {40, false, -5, 18, 0},  // a negative start counts as 0
        {40, true, 7, 40, 0},
        {0, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        UIWindowTestList* list = MakeList<UIWindowTestList>(true, c.rows);
        list->InitList(c.startIndex, c.forceMax, true);
        const std::string at = std::to_string(c.rows) + " rows from " + std::to_string(c.startIndex);
        EXPECT_EQ(list->PoolSize, c.poolSize) << at;
        EXPECT_EQ(list->DataStartIndex, c.firstRow) << at;
        ASSERT_EQ(static_cast<int>(list->LayoutItemList.size()), c.poolSize) << at;
        EXPECT_EQ(static_cast<int>(list->DataTracker.size()), c.poolSize) << at;
        for (int i = 0; i < c.poolSize; ++i) {
            LayoutItemTest* cell = list->LayoutItemList[static_cast<std::size_t>(i)].get();
            EXPECT_EQ(cell->Number, i);
            EXPECT_EQ(cell->Index, c.firstRow + i);
            EXPECT_EQ(cell->row, "row " + std::to_string(c.firstRow + i));
            EXPECT_TRUE(cell->gameObject()->activeSelf());
            EXPECT_EQ(list->DataTracker.at(cell->Index), i);
        }
        EXPECT_EQ(list->NoList->activeSelf(), c.rows == 0) << at;
        engine::Destroy(list->gameObject());
        Frames(1);
    }
}

TEST_F(UIWindowScrollViewTest, AShortListSitsInTheCentreOrWhereItsTemplateSaysAndALongOneShowsItsStart) {
    struct Case {
        bool vertical;
        int rows;
        bool autoSortPos;
        UIWindowView::eSortPos sortPos;
        engine::Vector2 pivot;
    };
    using Pos = UIWindowView::eSortPos;
    const Case cases[] = {
        {true, 3, true, Pos::First, {0.5f, 0.5f}},    // 300 of 500: centred
        {true, 3, false, Pos::First, {0.5f, 1.0f}},   // the template's placement: the top
        {true, 3, false, Pos::Center, {0.5f, 0.5f}},
        {true, 40, true, Pos::Center, {0.5f, 1.0f}},  // fills its view: from the top
        // a horizontal list of one 300-wide cell in its 500
        {false, 1, false, Pos::First, {0.0f, 0.5f}},  // starts at its left end
        {false, 1, true, Pos::First, {0.5f, 0.5f}},
        {false, 40, true, Pos::Center, {0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        UIWindowTestList* list = MakeList<UIWindowTestList>(c.vertical, c.rows);
        list->SortPos = c.sortPos;
        list->InitList(0, true, c.autoSortPos);
        const std::string at = std::string(c.vertical ? "vertical " : "horizontal ") + std::to_string(c.rows);
        EXPECT_EQ(list->ItemNode()->pivot(), c.pivot) << at;
        if (c.rows == 40) {
            EXPECT_TRUE(list->ShouldMove());
            // the start: the top of a vertical list, the left end of a horizontal one
            if (c.vertical) {
                EXPECT_FLOAT_EQ(list->moveSize(), 3500.0f);
                EXPECT_FLOAT_EQ(list->scrollRect()->verticalNormalizedPosition(), 1.0f) << at;
            } else {
                EXPECT_FLOAT_EQ(list->scrollRect()->horizontalNormalizedPosition(), 0.0f) << at;
            }
        } else {
            EXPECT_FALSE(list->ShouldMove());
        }
        engine::Destroy(list->gameObject());
        Frames(1);
    }
}

TEST_F(UIWindowScrollViewTest, InitListTwiceLeavesOnlyTheNewCellsOnceTheFrameEnds) {
    UIWindowTestList* list = MakeList<UIWindowTestList>(true, 12);
    list->InitList(0, true, true);
    std::vector<engine::Ref<LayoutItemTest>> first(list->LayoutItemList.begin(), list->LayoutItemList.end());
    list->DataList.resize(7);
    list->InitList(0, true, true);
    EXPECT_EQ(ChildCells(list), 7) << "the old cells left the content at once";
    Frames(1);
    EXPECT_EQ(ChildCells(list), 7);
    for (const auto& old : first) EXPECT_FALSE(old) << "old cells are destroyed, never reused";
    for (const auto& cell : list->LayoutItemList) EXPECT_TRUE(cell);

    // refreshing in place touches every cell; renumbering binds them 0, 1, 2 ...
    list->UpdateItemAll();
    list->LayoutItemList[3]->ResetIndex(9);
    list->UpdateAllItemIndex();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list->LayoutItemList[static_cast<std::size_t>(i)]->Index, i);
        EXPECT_EQ(list->LayoutItemList[static_cast<std::size_t>(i)]->updated, 2);
    }
    EXPECT_EQ(list->GetData(6), "row 6");
    EXPECT_EQ(list->GetData(7), "") << "outside the rows: the empty value";
    EXPECT_EQ(list->GetData(-1), "");
}

TEST_F(UIWindowScrollViewTest, MoveIndexScrollsTowardsTheRowAndTellsItsCell) {
    UIWindowTestList* list = MakeList<UIWindowTestList>(true, 40);
    list->InitList(0, true, true);
    list->MoveIndex(20);
    // 20 of the 35 cells the list can move
    EXPECT_NEAR(list->scrollRect()->verticalNormalizedPosition(), 1.0f - 20.0f / 35.0f, 1e-4f);
    EXPECT_EQ(list->GetLayoutItem(20)->found, 1);
    list->MoveIndex(39);
    EXPECT_FLOAT_EQ(list->scrollRect()->verticalNormalizedPosition(), 0.0f) << "capped at the end";
    list->MoveIndex(0);
    EXPECT_FLOAT_EQ(list->scrollRect()->verticalNormalizedPosition(), 1.0f) << "row 0: the start";

    // Find rebuilds from the row, with a pool capped by the view
    list->Find(30);
    EXPECT_EQ(list->PoolSize, 18);
    EXPECT_EQ(list->DataStartIndex, 22);
    EXPECT_EQ(list->GetLayoutItem(30)->found, 1);

    // a list that does not scroll: the end position, which does not move it; its cell hears
    UIWindowTestList* shortList = MakeList<UIWindowTestList>(true, 3);
    shortList->InitList(0, true, false);
    const engine::Vector2 before = shortList->ItemNode()->anchoredPosition();
    shortList->MoveIndex(0);
    EXPECT_EQ(shortList->ItemNode()->anchoredPosition(), before);
    EXPECT_EQ(shortList->GetLayoutItem(0)->found, 1);
}

TEST_F(UIWindowScrollViewTest, CellsWithoutSizeShowEveryRowWithoutScrollArithmetic) {
    std::vector<std::string> logged;
    engine::Log::ResetOnce();
    engine::Log::SetSink([&logged](engine::LogLevel, std::string_view message) { logged.emplace_back(message); });
    UIWindowFlatList* list = MakeList<UIWindowFlatList>(true, 40);
    list->InitList(0, false, true);
    EXPECT_FLOAT_EQ(list->CellSize(), 0.0f);
    EXPECT_EQ(list->ViewItemCount(), 0);
    EXPECT_EQ(list->PoolSize, 40) << "no cell count from the view: every row gets its cell";
    list->MoveIndex(5);
    list->InitList(0, false, true);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(logged.size(), 1u) << "logged once";
    if (!logged.empty()) EXPECT_NE(logged[0].find("LayoutItemFlat"), std::string::npos);
    EXPECT_EQ(list->GetLayoutItem(5)->Index, 5);
}

}  // namespace
