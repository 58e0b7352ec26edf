#pragma once
// UIWindowTraining: the lobby's training window: every course of the training table, in
// table order, two to a row. Buying and levelling is all done by the cells.

#include "ui/LayoutItemTraining.h"
#include "ui/UIWindowScrollView.h"

class TraningInfo;

class UIWindowTraining final : public UIWindowScrollView<const TraningInfo*, LayoutItemTraining> {
public:
    void Show() override;
    using UIWindow::Show;

    // Registers the window's template under "UI/Windows/UIWindowTraining".
    static void RegisterTemplate();
};
