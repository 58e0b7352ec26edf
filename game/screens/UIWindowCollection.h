#pragma once
// UIWindowCollection: the collection window: a tab per item grade listing that grade's
// collection sets in table order, and beside them every bonus the player's completed sets add
// up to. The first showing opens the first grade; later ones keep the tab. A button leads to
// the equipment window.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "data/EnumsItem.h"
#include "ui/LayoutItemCollection.h"
#include "ui/UIItemCollection.h"
#include "ui/UIWindowScrollView.h"

class CollectionInfo;

class UIWindowCollection final : public UIWindowScrollView<const CollectionInfo*, LayoutItemCollection> {
public:
    // set on the template
    engine::Ref<engine::ScrollRect> OptionScrollView;
    std::vector<engine::Ref<engine::Toggle>> Tabs;

    bool IsInit = false;
    eItemGrade CurGrade = eItemGrade::Normal;
    std::vector<engine::Ref<UIItemCollection>> OptionItems;

    void Show() override;
    using UIWindow::Show;
    void OnTab(eItemGrade grade);
    void OnTab(engine::Toggle* toggle);
    void UpdateInfo();
    // closes this window and shows the equipment window
    void OnEquipment();

    // Registers the window's template under "UI/Windows/UIWindowCollection".
    static void RegisterTemplate();

private:
    void NameTabs();
};
