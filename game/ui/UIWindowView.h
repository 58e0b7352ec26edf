#pragma once
// UIWindowView: the abstract base of the list windows. UIWindowScrollView<TData, TLayoutItem>
// (ui/UIWindowScrollView.h) implements it; a screen derives from that template.

#include "ui/UIWindow.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class UIWindowView : public UIWindow {
public:
    // where a list shorter than its view sits
    enum class eSortPos { First = 0, Center = 1 };

    virtual engine::ScrollRect* scrollRect() = 0;
    // the node the cells are placed under (the scroll view's content)
    virtual engine::RectTransform* ItemNode() = 0;
    // a cell's extent along the scroll axis; -1 when it cannot be measured
    virtual float CellSize() = 0;
    virtual void InitSortPos(eSortPos sortPos) = 0;
    virtual void Reposition() = 0;
    virtual void ResetPosition() = 0;
};
