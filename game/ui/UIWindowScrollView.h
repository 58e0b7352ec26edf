#pragma once
// UIWindowScrollView<TData, TLayoutItem>: a window showing a scrolling list, one row of
// DataList per cell of class TLayoutItem (a BaseLayoutItem).
//
// How a screen uses it:
// - Its template carries a ScrollRect (found as the first one under the window when
//   ScrollView is not set), whose content holds a LayoutGroup and a ContentSizeFitter
//   (UIBuilder::ScrollList builds that), optionally a NoList mark, NoListImg and SortPos.
// - The pool of the scene has a cell template named after TLayoutItem ("LayoutItemShop").
// - The screen fills DataList and calls InitList(0, true, autoSortPos). Each cell's
//   Init(window, parent, index) then reads its row through GetData(index).
//
// Callers may rely on:
// - InitList destroys the previous cells (they leave the content at once and die at the end
//   of the frame) and makes PoolSize new ones; with forceMax every row gets a cell,
//   otherwise the view's cells plus 13 at most, bound from DataStartIndex on.
// - After InitList the view shows the start of the list; a list shorter than its view sits at
//   the start or in the centre (autoSortPos picks the centre for it, else SortPos decides).
// - A cell extent of 0 or less (a cell template without size) counts no cells in the view
//   and computes no scroll amount: the rows are shown, the problem is logged once.
// - GetData outside the rows gives TData{} (keep TData a row pointer or a small record).
// Main thread only.

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/UtilLabel.h"
#include "data/SPRITE_INFO.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseLayoutItem.h"
#include "ui/UIWindowView.h"
#include "world/ObjectPool.h"

template <typename TData, typename TLayoutItem>
class UIWindowScrollView : public UIWindowView {
    static_assert(std::is_base_of_v<BaseLayoutItem, TLayoutItem>, "list cells are BaseLayoutItems");

public:
    // set on the template
    engine::Ref<engine::GameObject> NoList;  // the empty-list mark; may be absent
    eSortPos SortPos = eSortPos::First;      // placement when InitList does not choose it
    engine::Ref<engine::ScrollRect> ScrollView;
    std::string NoListImg;  // sprite shown in the mark's image; may be empty

    int PoolSize = 0;  // cells made by the last InitList
    int ExtraBuffer = 10;
    int DataStartIndex = 0;                  // the row of the first cell
    std::unordered_map<int, int> DataTracker;  // row index -> cell number, for bound cells
    std::vector<TData> DataList;             // the rows, in display order
    std::vector<engine::Ref<TLayoutItem>> LayoutItemList;  // the cells, in creation order

    // ---- the view ----
    bool IsVertical() { return scrollRect() && scrollRect()->vertical(); }
    bool IsHorizontal() { return scrollRect() && scrollRect()->horizontal(); }
    float viewSize() { return AxisSize(scrollRect() ? scrollRect()->template GetComponent<engine::RectTransform>() : nullptr); }
    float itemTotalSize() { return AxisSize(ItemNode()); }
    float moveSize() { return std::max(itemTotalSize() - viewSize(), 0.0f); }
    // a horizontal or vertical group's spacing; 0 for a grid or without a group
    float Spacing() {
        engine::LayoutGroup* group = layoutGroup();
        if (!group || group->kind() == engine::LayoutGroup::Kind::Grid) return 0.0f;
        return group->kind() == engine::LayoutGroup::Kind::Horizontal ? group->spacing().x : group->spacing().y;
    }
    int ViewItemCount() {
        const float cell = CellSize();
        if (!(cell > 0.0f)) {
            LogBadCell();
            return 0;
        }
        return static_cast<int>(std::floor(viewSize() / cell));
    }
    bool ShouldMove() { return moveSize() > 0.0f; }

    // ---- UIWindowView ----
    engine::ScrollRect* scrollRect() override {
        if (!ScrollView && !scrollLooked_) {
            scrollLooked_ = true;
            ScrollView = GetComponentInChildren<engine::ScrollRect>(true);
        }
        return ScrollView.get();
    }
    engine::RectTransform* ItemNode() override { return scrollRect() ? scrollRect()->content() : nullptr; }
    float CellSize() override {
        if (cellSize_ != -1.0f) return cellSize_;
        engine::Vector2 size;
        engine::LayoutGroup* group = layoutGroup();
        if (group && group->kind() == engine::LayoutGroup::Kind::Grid) {
            size = group->cellSize();
        } else {
            // a pooled cell lends its size and goes straight back
            TLayoutItem* cell = ObjectPool::Spawn<TLayoutItem>(nullptr, false);
            if (!cell) return -1.0f;
            if (const engine::RectTransform* rect = cell->MyRect()) size = rect->rect().size();
            cell->RemovePooly();
        }
        if (IsVertical()) {
            cellSize_ = size.y;
        } else if (IsHorizontal()) {
            cellSize_ = size.x;
        }
        return cellSize_;
    }
    void InitSortPos(eSortPos sortPos) override {
        if (engine::RectTransform* content = ItemNode()) {
            if (sortPos == eSortPos::Center) {
                content->SetPivot({0.5f, 0.5f});
            } else if (sortPos == eSortPos::First) {
                content->SetPivot(IsVertical() ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.5f});
            }
        }
        Reposition();
    }
    void Reposition() override {}
    void ResetPosition() override { SetDragAmount(0.0f); }

    // ---- overridable pieces (no game list overrides them) ----
    // the first layout group under the scroll view, inactive ones included; looked up once
    virtual engine::LayoutGroup* layoutGroup() {
        if (!groupLooked_ && scrollRect()) {
            groupLooked_ = true;
            group_ = scrollRect()->template GetComponentInChildren<engine::LayoutGroup>(true);
        }
        return group_.get();
    }
    virtual void StopDrag() {
        if (scrollRect()) scrollRect()->StopMovement();
    }
    // The mark is shown exactly while there are no rows, with NoListImg on its image.
    virtual void UpdateNoList() {
        engine::GameObject* mark = NoList.get();
        if (!mark) return;
        if (!NoListImg.empty()) {
            if (auto* image = mark->GetComponentInChildren<engine::Image>(true)) SPRITE_INFO::SetSprite(image, NoListImg, true);
        }
        mark->SetActive(DataList.empty());
    }

    // ---- building the list ----
    void InitList(int startIndex, bool forceMax, bool autoSortPos) {
        DataTracker.clear();
        const int rows = static_cast<int>(DataList.size());
        PoolSize = ViewItemCount() + ExtraBuffer + 3;
        // cells without extent cannot be counted against the view: every row gets one
        if (forceMax || rows < PoolSize || !(CellSize() > 0.0f)) PoolSize = rows;

        // old cells are never reused
        const std::vector<engine::Ref<TLayoutItem>> old = LayoutItemList;
        for (const engine::Ref<TLayoutItem>& cell : old) {
            if (!cell) continue;
            cell->transform()->SetParent(nullptr, true);
            engine::Destroy(cell->gameObject());
        }
        LayoutItemList.clear();

        engine::RectTransform* node = ItemNode();
        if (!node) {
            engine::Log::Once(engine::LogLevel::Warning, "list-no-scroll:" + gameObject()->name(),
                              "list window " + gameObject()->name() + " has no scroll view: no cells");
            PoolSize = 0;
        }
        for (int i = 0; i < PoolSize; ++i) {
            TLayoutItem* cell = ObjectPool::SpawnInstantiate<TLayoutItem>(engine::TypeName<TLayoutItem>());
            if (!cell) {
                engine::Log::Once(engine::LogLevel::Error, "list-no-cell:" + std::string(engine::TypeName<TLayoutItem>()),
                                  "no cell template " + std::string(engine::TypeName<TLayoutItem>()) + " for list window " +
                                      gameObject()->name());
                PoolSize = i;
                break;
            }
            engine::Transform* t = cell->transform();
            t->SetParent(node->transform(), true);
            t->SetRotation(engine::Quaternion::identity());
            t->SetLocalScale(engine::Vector3::one());
            t->SetLocalPosition(engine::Vector3::zero());
            cell->gameObject()->SetActive(false);
            cell->Number = i;
            LayoutItemList.emplace_back(cell);
        }

        DataStartIndex = std::min(std::max(startIndex, 0), rows - PoolSize);
        for (int r = 0; r < rows && r < PoolSize; ++r) {
            TLayoutItem* cell = LayoutItemList[static_cast<std::size_t>(r)].get();
            if (!cell) continue;
            cell->gameObject()->SetActive(true);
            cell->Init(this, node->transform(), r + DataStartIndex);
            DataTracker[cell->Index] = cell->Number;
        }

        if (node) Extension::RebuildLayoutGroups(node);
        Reposition();
        ResetPosition();
        eSortPos sortPos = SortPos;
        if (autoSortPos) sortPos = itemTotalSize() < viewSize() ? eSortPos::Center : eSortPos::First;
        InitSortPos(sortPos);
        SetDragAmount(0.0f);
        UpdateNoList();
    }
    void UpdateList(bool forceMax, bool autoSortPos) { InitList(0, forceMax, autoSortPos); }

    // ---- rows and cells ----
    TData GetData(int index) const {
        if (index < 0 || index >= static_cast<int>(DataList.size())) return TData{};
        return DataList[static_cast<std::size_t>(index)];
    }
    // the first cell bound to row index, or none
    TLayoutItem* GetLayoutItem(int index) const {
        for (const engine::Ref<TLayoutItem>& cell : LayoutItemList) {
            if (cell && cell->Index == index) return cell.get();
        }
        return nullptr;
    }
    void UpdateItemAll() {
        for (const engine::Ref<TLayoutItem>& cell : LayoutItemList) {
            if (cell) cell->UpdateItem();
        }
    }
    void UpdateAllItemIndex() {
        int index = 0;
        for (const engine::Ref<TLayoutItem>& cell : LayoutItemList) {
            if (cell) cell->ResetIndex(index);
            ++index;
        }
        UpdateItemAll();
        UpdateWin();
    }

    // ---- scrolling ----
    // rate 0 shows the start of the list (its top, or its left end), 1 its end
    void SetDragAmount(float rate) {
        engine::ScrollRect* view = scrollRect();
        if (!view) return;
        if (view->vertical()) view->SetVerticalNormalizedPosition(1.0f - rate);
        if (view->horizontal()) view->SetHorizontalNormalizedPosition(rate);
    }
    // Scrolls so that row index comes into view and tells its cell. A list that does not
    // scroll goes to its end position.
    void MoveIndex(int index) {
        const float move = moveSize();
        const float step = CellSize() + Spacing();
        if (move == 0.0f) {
            SetDragAmount(1.0f);
        } else if (step > 0.0f) {
            SetDragAmount(std::min(1.0f, static_cast<float>(index) / (move / step)));
        } else {
            LogBadCell();
        }
        if (TLayoutItem* cell = GetLayoutItem(index)) cell->Finded();
    }
    void Find(int index) {
        InitList(index, false, false);
        if (TLayoutItem* cell = GetLayoutItem(index)) cell->Finded();
    }

    // Moves a cell to another row (the recycling step of a list with fewer cells than rows;
    // nothing in the game drives it).
    void PrepareListItemWithIndex(TLayoutItem* item, int newIndex, int oldIndex) {
        if (!item) return;
        engine::Transform* t = item->transform();
        engine::Vector3 at = t->localPosition();
        const float shift = CellSize() * static_cast<float>(PoolSize);
        at.y += newIndex < oldIndex ? shift : -shift;
        t->SetLocalPosition(at);
        item->Init(this, ItemNode() ? ItemNode()->transform() : nullptr, newIndex);
        const auto old = DataTracker.find(oldIndex);
        const int number = old != DataTracker.end() ? old->second : item->Number;
        if (newIndex != oldIndex) DataTracker.erase(oldIndex);
        DataTracker[newIndex] = number;
    }

private:
    float AxisSize(const engine::RectTransform* rect) {
        if (!rect) return 0.0f;
        if (IsVertical()) return rect->rect().height;
        if (IsHorizontal()) return rect->rect().width;
        return 0.0f;
    }
    void LogBadCell() {
        engine::Log::Once(engine::LogLevel::Warning, "list-cell-size:" + gameObject()->name(),
                          "list window " + gameObject()->name() + ": the cell " + std::string(engine::TypeName<TLayoutItem>()) +
                              " has no extent along the scroll axis; its rows are shown without scrolling by cells");
    }

    float cellSize_ = -1.0f;  // -1: not measured yet
    engine::Ref<engine::LayoutGroup> group_;
    bool groupLooked_ = false;
    bool scrollLooked_ = false;
};
