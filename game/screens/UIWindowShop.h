#pragma once
// UIWindowShop: the shop. A tab per product type (chests, packages, skins, cards, characters,
// promotions) lists the shop rows of that type by display order as cards; badges on the chest
// and card tabs tell that free offers remain today; a line under the list describes the tab.
// The first showing opens the chest tab; later showings keep the tab and the list.

#include <vector>

#include "data/EnumsItem.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/LayoutItemShop.h"
#include "ui/UIWindowScrollView.h"

class ShopInfo;

class UIWindowShop final : public UIWindowScrollView<const ShopInfo*, LayoutItemShop> {
public:
    static constexpr float kDescMaxWidth = 1000.0f;

    // set on the template; the tab at index i opens the product type of value i
    std::vector<engine::Ref<engine::Toggle>> Tabs;
    engine::Ref<engine::RectTransform> NotificationChest, NotificationCard;
    engine::Ref<engine::CanvasGroup> GroupDesc;
    engine::Ref<engine::Label> Desc;

    bool IsInit = false;
    engine::Tween DescTweener;

    void Show() override;
    using UIWindow::Show;
    void OnEnabled() override;
    void OnTab(eProductType type);
    // a tab turned on opens its product type; turned off it does nothing
    void OnTab(engine::Toggle* toggle);
    void SetDesc(const std::string& text);
    void UpdateNotification();
    // every card showing the server fault waits for the server's time again
    void PlayLoading();
    // every card shows or hides its busy mark by whether a purchase waits
    void UpdateWait();

    // the open tab's product type
    eProductType CurType() const { return curType_; }

    // Registers the window's template under "UI/Windows/UIWindowShop".
    static void RegisterTemplate();

private:
    eProductType curType_ = eProductType::Chest;
};
