#pragma once
// UIWindowLobbyMain: the lobby hub. Seven dialog buttons float over their lobby points,
// pointers over the roster's slots; badges count what waits in the shop and the
// challenges; the character panel slides in with Play, or with the unlock or buy button of
// the selected character, and takes turns with the dialog buttons. Play runs the selected
// character off and loads the stage behind the loading bar.
//
// The buttons open windows of their own by name through the window manager; a window this
// build does not have is logged once and nothing opens.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class LoadingUtil;
class UIItemNotification;

namespace engine {
class Transform;
}

class UIWindowLobbyMain final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::RectTransform> Main;
    engine::Ref<engine::RectTransform> AreaChar;
    engine::Ref<engine::RectTransform> BtnPlay, BtnGold, BtnMana, BtnBuy, BtnBuyDiscount, BtnChallengeReward;
    engine::Ref<engine::Label> TextGold, TextMana, TextBuy, TextBuyDiscount;
    engine::Ref<engine::Label> DiscountValue;
    engine::Ref<engine::RectTransform> BuyWait, BuyDiscountWait;  // the busy marks of the store buttons
    engine::Ref<engine::Label> CharName;
    engine::Ref<engine::RectTransform> DialogShop, DialogCollection, DialogEquipment, DialogTraining, DialogChallenge,
        DialogRanking, DialogSelectYourChar;
    std::vector<engine::Ref<engine::RectTransform>> CharPointers;
    engine::Ref<UIItemNotification> NotificationShop, NotificationCollection, NotificationChallenge;
    engine::Ref<engine::RectTransform> Loading;
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Label> LoadingText;
    engine::Ref<::LoadingUtil> LoadingUtil;

    bool IsOpenAreaChar = false;

    void OnEnabled() override;
    void OnShow() override;

    // placing and badges; each works only in frames whose count is a multiple of updateFrame
    void UpdateDialog(int updateFrame);
    static void UpdateDialog(engine::RectTransform* dialog, const engine::Transform* point, const engine::Vector3& offset = {});
    void ShowDialog(bool show);
    void UpdateNotification(int updateFrame);

    // the character panel
    void UpdateAreaChar();
    void ShowCharInfo(bool show);
    void OpenAreaChar(bool open);
    // the panel's store buttons carry the busy mark while a purchase waits (GameUtil::IsWaitShop)
    void UpdateWait();

    // buttons
    void OnPlay();
    void OnCharInfo();
    void OnChallengeReward();
    void OnBuyChar();
    void OnBuyCharByGameMoney();
    void OnShop();
    void OnEquipment();
    void OnCollection();
    void OnTraining();
    void OnChallenge();
    void OnRanking();
    void OnOption();
    void OnQuenvarold();
    // the stage loader's fill, 0 to 1
    void SetLoading(float value);

    // Registers the window's template under "UI/Windows/UIWindowLobbyMain".
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    engine::Routine _Play();
};
