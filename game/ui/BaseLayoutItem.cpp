/*
 * Remembers which row a cell shows and passes refresh requests up.
 */
#include "ui/BaseLayoutItem.h"

#include "ui/UIWindow.h"

void BaseLayoutItem::Init(UIWindow*, engine::Transform*, int index) { Index = index; }

void BaseLayoutItem::UpdateParentWin() {
    if (UIWindow* window = ParentWin()) window->UpdateWin();
}
