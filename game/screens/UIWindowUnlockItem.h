#pragma once
// UIWindowUnlockItem: the reveal of what a grant gave, one reward at a time: the grade frame
// rises, the picture lands with a bounce, its glow and name fade in, then the new mark, the
// collections this reward completed, the mana dust refunded for a duplicate and the buttons
// (Next with the rewards left, or Home and, for a shop row that may be bought again, its
// price). A tap skips the animation. The window grants nothing: every caller grants first,
// calling Cache before it, then shows the records of what it granted.
//
// Callers may rely on:
// - It runs on real time, so it plays while the popups pause the game.
// - Close is refused while rewards remain after the shown one.
// - Cache snapshots the owned items and the completed collections; each collection the
//   grant completes is shown once per snapshot, on the reward that completed it.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/UnlockOpenData.h"
#include "ui/UIWindow.h"

class GunIcon;
class UIItemUnlockCollection;
class UIMainChar;

class UIWindowUnlockItem final : public UIWindow {
public:
    static constexpr float kAvatarSize = 170.0f;
    static constexpr float kAvatarCamScale = 0.7f;
    static constexpr float kRestY = 140.0f;  // the grade frame's height at rest
    static constexpr const char* kVictoryClip = "victory";

    // set on the template (all may be absent)
    engine::Ref<engine::Image> ProductImg;
    engine::Ref<engine::RectTransform> New, ItemNode;
    engine::Ref<engine::Image> ItemGrade, ItemBlink, ItemImg, GoldImg, ManaImg;
    engine::Ref<GunIcon> Gun;
    engine::Ref<engine::Label> ItemName;
    engine::Ref<engine::RectTransform> Collection, CollectionNode, ManaDust;
    engine::Ref<engine::Label> ManaDustCount;
    engine::Ref<engine::CanvasGroup> GroupNew, GroupCollection, GroupManaDust, GroupBtn;
    // ManaBtn buys a mana-priced row again, as mana dust buys like gold
    engine::Ref<engine::Button> NextBtn, HomeBtn, FreeBtn, GoldBtn, ManaBtn;
    engine::Ref<engine::Label> FreeCount, GoldPrice, ManaPrice, ReaminNext;
    engine::Ref<engine::Transform> EffEpic, EffLegendary;

    UnlockOpenData MyData;
    bool IsNew = false;
    int ReturnMana = 0;
    engine::Ref<engine::RectTransform> RectItem;
    engine::Ref<engine::Transform> Eff;
    engine::Ref<UIMainChar> MainChar;
    engine::Vector2 DfSize{1.0f, 1.0f};
    bool IsPlaying = false;
    bool PlayedEff = false;
    std::vector<engine::Ref<UIItemUnlockCollection>> CollectionItems;
    // Home was pressed while the tutorial runs (the tutorial reads it)
    bool IsClickHomeBtn = false;

    // the ids of the items owned before the grant, extended by each item shown
    static std::vector<std::string> CachedInventory;
    // the collections complete before the grant, extended by each collection shown
    static std::vector<std::string> CachedCollections;

    // Snapshot before a grant.
    static void Cache();
    // Shows the cursor's current reward and starts its animation; an empty cursor only resets.
    void Show(UnlockOpenData data);
    using UIWindow::Show;

    void OnNext();
    void OnHome();
    void OnBuy();
    void OnSkip();
    // refused while rewards remain
    void Close() override;

    // the glow colour of a grade
    static engine::Color GlowColor(eItemGrade grade);

    // Registers the window's template under "UI/Windows/UIWindowUnlockItem".
    static void RegisterTemplate();

private:
    void ResetView();
    void SetItem();
    void UpdateGrade(eItemGrade grade);
    void UpdateCollection();
    void UpdateButtons();
    void PlayEff();
    // the picture at its resting size
    void RestPicture();
    // the four groups that follow the reward, at once or fading in
    void ShowGroups(bool fade);
    void KillTweens();
    engine::Routine _Play();

    engine::Coroutine playing_;
};
