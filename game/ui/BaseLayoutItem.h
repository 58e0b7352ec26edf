#pragma once
// BaseLayoutItem: the base of every list cell. A list window (UIWindowScrollView) makes its
// cells, binds each to one row by index and calls Init; the cell then fills itself from the
// row, normally through its window's GetData.
//
// Hooks a subclass may rely on:
// - Init(parentWin, parent, index): each time the cell is bound to a row (once per list
//   rebuild); the default only sets Index. Overrides call it first.
// - Finded: a search or a scroll to a row landed on this cell. Default: nothing.
// - OnItemClick: the cell's button was pressed (through Click). Default: nothing.
// - UpdateItem: refresh from the bound row in place. Default: nothing.

#include "ui/BaseUI.h"

namespace engine {
class Transform;
}

class BaseLayoutItem : public BaseUI {
public:
    int Index = -1;  // the row shown; -1 before the cell is bound
    int Number = 0;  // the cell's place in its window's LayoutItemList

    using BaseUI::Init;
    virtual void Init(UIWindow* parentWin, engine::Transform* parent, int index);
    virtual void Finded() {}
    virtual void OnItemClick() {}
    virtual void UpdateItem() {}

    void ResetIndex(int index) { Index = index; }
    void Click() { OnItemClick(); }
    // UpdateWin on the window above the cell, when there is one.
    void UpdateParentWin();
};
