/*
 * Drives the lobby's front screen: buttons that float over places in the 3D lobby, a panel for the
 * selected character, and the start of a run. Each frame the floating buttons are moved to the
 * screen position of their lobby points. OpenAreaChar swaps them for the character panel, whose
 * content UpdateAreaChar rebuilds from the selection held by LobbyManager. OnPlay prepares the
 * shared PlayData and hands over to the _Play coroutine, which loads the world while the character
 * runs off. An error in the lobby keeps the buttons hidden and blocks the panel and the start.
 */
#include "screens/UIWindowLobbyMain.h"

#include "core/GameCtrl.h"
#include "core/LoadingUtil.h"
#include "core/STRING.h"
#include "core/TouchCtrl.h"
#include "core/UtilResources.h"
#include "core/UtilScreen.h"
#include "core/UtilTween.h"
#include "data/CHALLENGE_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/SocialServiceManager.h"
#include "profile/USER.h"
#include "screens/CharCostButtons.h"
#include "screens/FrontArt.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/UIWindowChallenge.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemNotification.h"
#include "ui/UIWaitMark.h"
#include "ui/UIWindowLoading.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowWaiting.h"
#include "world/CameraTouchMove.h"
#include "world/GameType.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/PlayData.h"

namespace {

// Places of the panel's centre, measured from the bottom edge of the screen. The panel is 112
// high, so at -120 its top lies at -64, out of sight, and at 54 it reaches from -2 to 110.
const engine::Vector3 kPanelOut{0.0f, -120.0f, 0.0f};
const engine::Vector3 kPanelIn{0.0f, 54.0f, 0.0f};
const engine::Vector3 kPointerOffset{0.0f, 2.0f, 0.0f};

// Lets a call through on every updateFrame-th frame: 1 passes each frame, 30 only the frames 0,
// 30, 60 and so on. Zero or less never passes, which also keeps the modulo from dividing by zero.
bool Gate(int updateFrame) { return updateFrame > 0 && engine::Time::frameCount() % updateFrame == 0; }

// Without a lobby there is no error to report, so the answer is false.
bool LobbyInError() { return LobbyMain::IsValid() && LobbyMain::Inst()->IsError; }


}  // namespace

// ---- showing

void UIWindowLobbyMain::OnShow() {
    UIWindow::OnShow();
    // The buttons are placed before they are shown, so none appears for a frame at an old
    // position. The interval of 1 makes sure that both updates here run at once, whatever the
    // frame number.
    UpdateDialog(1);
    ShowDialog(true);
    UpdateNotification(1);
}

void UIWindowLobbyMain::OnEnabled() {
    UIWindow::OnEnabled();
    // A purchase may have ended while the window was disabled, so the panel and the waiting marks
    // are brought up to date here.
    UpdateAreaChar();
    UpdateWait();
}

void UIWindowLobbyMain::UpdateWait() {
    // Both buy buttons follow the same flag, as they start the same shop purchase.
    Util::SetActive(BuyWait.get(), GameUtil::IsWaitShop);
    Util::SetActive(BuyDiscountWait.get(), GameUtil::IsWaitShop);
}

void UIWindowLobbyMain::Update() {
    // The positions need every frame, or the buttons would lag behind a moving camera. The counts
    // on the badges can be up to 30 frames late.
    UpdateDialog(1);
    UpdateNotification(30);
}

void UIWindowLobbyMain::UpdateDialog(int updateFrame) {
    if (!Gate(updateFrame) || !LobbyManager::IsValid()) return;
    const LobbyManager* lobby = LobbyManager::Inst();
    UpdateDialog(DialogShop.get(), lobby->PointShop.get());
    UpdateDialog(DialogCollection.get(), lobby->PointCollection.get());
    UpdateDialog(DialogEquipment.get(), lobby->PointEquipment.get());
    UpdateDialog(DialogTraining.get(), lobby->PointTraining.get());
    UpdateDialog(DialogChallenge.get(), lobby->PointChallenge.get());
    UpdateDialog(DialogRanking.get(), lobby->PointRanking.get());
    UpdateDialog(DialogSelectYourChar.get(), lobby->PointSelectYourChar.get());
    // a pointer only over a slot that exists
    for (std::size_t k = 0; k < CharPointers.size() && k < lobby->Slots.size(); ++k) {
        UpdateDialog(CharPointers[k].get(), lobby->Slots[k].get(), kPointerOffset);
    }
}

void UIWindowLobbyMain::UpdateDialog(engine::RectTransform* dialog, const engine::Transform* point, const engine::Vector3& offset) {
    // With either end missing, the button simply stays where it was.
    if (!dialog || !point) return;
    Util::PlaceOverScreenPoint(dialog, Util::WorldToScreenPoint(point->position() + offset));
}

void UIWindowLobbyMain::ShowDialog(bool show) {
    // During an error a request to show turns into a hide, so callers needn't check for it
    // themselves. Hiding works at any time.
    show = show && !LobbyInError();
    for (engine::RectTransform* dialog : {DialogShop.get(), DialogCollection.get(), DialogEquipment.get(), DialogTraining.get(),
                                          DialogChallenge.get(), DialogRanking.get(), DialogSelectYourChar.get()}) {
        Util::SetActive(dialog, show);
    }
    for (const engine::Ref<engine::RectTransform>& pointer : CharPointers) Util::SetActive(pointer, show);
}

void UIWindowLobbyMain::UpdateNotification(int updateFrame) {
    if (!Gate(updateFrame)) return;
    if (NotificationShop) NotificationShop->SetCount(USER::GetReaminAdCount());
    if (NotificationCollection) NotificationCollection->SetCount(0);
    if (NotificationChallenge) NotificationChallenge->SetCount(USER::GetRewardChallengeCount());
}

// ---- the character panel

void UIWindowLobbyMain::UpdateAreaChar() {
    // The members are filled by position, so this order has to match the declaration of
    // CharCostButtons.
    const CharCostButtons buttons{BtnPlay.get(),       BtnGold.get(),       BtnMana.get(),        BtnBuy.get(),
                                  BtnBuyDiscount.get(), BtnChallengeReward.get(), TextGold.get(),  TextMana.get(),
                                  TextBuy.get(),        TextBuyDiscount.get(), DiscountValue.get()};
    // Everything is hidden first and Show then brings back what suits the character. With no
    // selection, or an id without a row, the panel is left with no buttons and an empty name.
    buttons.HideAll();
    const LobbyManager* lobby = LobbyManager::IsValid() ? LobbyManager::Inst() : nullptr;
    const std::optional<std::string> id = lobby ? lobby->SelectedCharID() : std::nullopt;
    const CharInfo* row = id ? CHAR_INFO::Get(*id) : nullptr;
    UIBuilder::SetText(CharName.get(), row ? STRING::Get(row->Name()) : std::string());
    if (row) buttons.Show(*id, *row);
}

void UIWindowLobbyMain::ShowCharInfo(bool show) {
    if (LobbyInError()) return;
    if (show) {
        // Filled before it slides in. On the way out the content is left alone, so it doesn't
        // change under the player's eyes.
        UpdateAreaChar();
        Util::PlayUITweenPosition(AreaChar.get(), kPanelOut, kPanelIn, 0.3f, false, engine::Ease::InSine);
    } else {
        Util::PlayUITweenPosition(AreaChar.get(), kPanelIn, kPanelOut, 0.3f, false, engine::Ease::OutSine);
    }
}

void UIWindowLobbyMain::OpenAreaChar(bool open) {
    // Choosing another character while the panel is open lands here: the content changes, but the
    // slide isn't played again.
    if (open == IsOpenAreaChar) {
        UpdateAreaChar();
        return;
    }
    IsOpenAreaChar = open;
    ShowCharInfo(open);
    // The panel and the floating buttons take turns; opening one hides the other.
    ShowDialog(!open);
}

// ---- Play

void UIWindowLobbyMain::OnPlay() {
    if (LobbyInError()) return;
    PlayData* run = PlayData::Inst();
    // IsPlaying doubles as the lock against a second tap, since it is set further down before the
    // load begins.
    if (!run || run->IsPlaying || !LobbyManager::IsValid()) return;
    LobbyManager* lobby = LobbyManager::Inst();
    const std::optional<std::string> id = lobby->SelectedCharID();
    if (!id || !CHAR_INFO::Valid(*id)) return;
    // The reset comes first, so that the character and difficulty are set on a fresh run and
    // aren't wiped by it.
    run->ResetData();
    run->SetChar(*id);
    run->SetDifficulty("1");
    run->IsPlaying = true;
    // Speed and pause are global, so whatever was left from before is put back to normal before
    // the run.
    GameCtrl::SetTimeScale(1.0f);
    GameCtrl::SetPause(false);
    ObjectPool::ClearPool();
    ShowCharInfo(false);
    // Camera dragging and touches are switched off, so the player can't move the view or select
    // someone else while the character runs away.
    if (CameraTouchMove::IsValid()) CameraTouchMove::Inst()->SetEnabled(false);
    if (lobby->TouchCtrl) lobby->TouchCtrl->SetEnabled(false);
    StartCoroutine(_Play());
}

// Starts two things side by side, the scene load and the character's run, and goes on only when
// both are done.
engine::Routine UIWindowLobbyMain::_Play() {
    Util::SetActive(Loading, true);
    const engine::Ref<UIWindowLobbyMain> self(this);
    if (LoadingUtil) {
        // No completion callback is passed here, unlike on the title: End must wait for the
        // character too, so the coroutine calls it itself.
        LoadingUtil->LoadSceneAsync("World", 2.0f, [self](float value) {
            if (self) self->SetLoading(value);
        }, nullptr);
    }
    // Shared between the coroutine and the callback, so the flag stays valid for whichever of them
    // lives longer.
    auto endRun = std::make_shared<bool>(false);
    if (LobbyManager::IsValid()) {
        LobbyManager::Inst()->RunChar([endRun] {
            if (UIWindowManager* windows = UIWindowManager::Inst()) windows->ClearDialog();
            *endRun = true;
        });
    }
    // Without a loader the first wait is skipped and only the character's run counts.
    const engine::Ref<::LoadingUtil> loader = LoadingUtil;
    while (loader && !loader->IsDone) co_await engine::NextFrame{};
    while (!*endRun) co_await engine::NextFrame{};
    if (loader) loader->End();
}

void UIWindowLobbyMain::SetLoading(float value) { UIWindowLoading::FillBar(LoadingBar.get(), LoadingText.get(), value); }

// ---- the other buttons

void UIWindowLobbyMain::OnCharInfo() { UIWindowManager::Show("UIWindowCharacter"); }
// The windows in this group are opened by name. The compiler doesn't check these strings, so
// renaming a window means changing them by hand.
void UIWindowLobbyMain::OnShop() { UIWindowManager::Show("UIWindowShop"); }
void UIWindowLobbyMain::OnEquipment() { UIWindowManager::Show("UIWindowEquipment"); }
void UIWindowLobbyMain::OnCollection() { UIWindowManager::Show("UIWindowCollection"); }
void UIWindowLobbyMain::OnTraining() { UIWindowManager::Show("UIWindowTraining"); }
void UIWindowLobbyMain::OnChallenge() { UIWindowManager::Show("UIWindowChallenge"); }
void UIWindowLobbyMain::OnOption() { UIWindowManager::Show("UIWindowOption"); }
void UIWindowLobbyMain::OnQuenvarold() { UIWindowManager::Show("UIWindowQuenvarold"); }

void UIWindowLobbyMain::OnChallengeReward() {
    if (!LobbyManager::IsValid()) return;
    const std::optional<std::string> id = LobbyManager::Inst()->SelectedCharID();
    // Looks for the challenge tied to this character, so the window can open on that entry; with
    // no selection or no such challenge the tap does nothing.
    const ChallengeInfo* row = id ? CHALLENGE_INFO::FindByCharID(*id) : nullptr;
    if (!row) return;
    UIWindowChallenge::ShowOn(row->ChallengeID());
}

void UIWindowLobbyMain::OnBuyChar() {
    if (!LobbyManager::IsValid()) return;
    const std::optional<std::string> id = LobbyManager::Inst()->SelectedCharID();
    // The shop entry is found backwards, by the character id it sells. Both the normal and the
    // discount button come here.
    const ShopInfo* shop = id ? SHOP_INFO::GetByValue(*id) : nullptr;
    if (!shop) return;
    const engine::Ref<UIWindowLobbyMain> self(this);
    GameUtil::BuyShop(shop, [self](bool ok) {
        // The panel is rebuilt only after a successful purchase, which may end long after the tap,
        // hence the test of self.
        if (ok && self) self->UpdateAreaChar();
    });
}

void UIWindowLobbyMain::OnBuyCharByGameMoney() {
    if (!LobbyManager::IsValid()) return;
    const std::optional<std::string> id = LobbyManager::Inst()->SelectedCharID();
    if (!id) return;
    const engine::Ref<UIWindowLobbyMain> self(this);
    // The gold and the mana button both lead here and only the id is passed on, so the currency is
    // settled inside BuyChar and not by which button was pressed.
    GameUtil::BuyChar(*id, [self](bool ok) {
        if (ok && self) self->UpdateAreaChar();
    });
}

void UIWindowLobbyMain::OnRanking() {
    SocialServiceManager* games = SocialServiceManager::Inst();
    if (!games) return;
    if (SocialServiceManager::IsLogin()) {
        games->ShowLeaderboardUI();
        return;
    }
    UIWindowWaiting::SHOW(STRING::Get("txt_social_aos_login"));
    const engine::Ref<UIWindowLobbyMain> self(this);
    games->Login([self](bool ok) {
        // Closed before the result is looked at, so the waiting window goes away on success and on
        // failure alike.
        UIWindowWaiting::CLOSE();
        if (ok) {
            // Runs the method again after the login; this time IsLogin should hold and the
            // leaderboard opens.
            if (self) self->OnRanking();
            return;
        }
        MESSAGE::Show(eMessageType::OK, STRING::Get(GameType::MsgSocialLoginFail));
    });
}

// ---- template

namespace {

// What the template needs back from AddDialog: the rect that is moved over the lobby point, and
// the button that gets the click handler.
struct Dialog {
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
};

// A dialog button floating over a lobby point: a round badge with its picture, the name
// under it, its pivot at its foot.
Dialog AddDialog(engine::GameObject& main, FrontArt::KeyedTexts& texts, const char* name, const char* icon, const char* key,
                 const engine::Color& ring) {
    Dialog made;
    made.rect = UIBuilder::Rect(main, name, {0.0f, 0.0f}, {150.0f, 132.0f});
    made.rect->SetPivot({0.5f, 0.0f});
    engine::GameObject& node = *made.rect->gameObject();
    engine::RectTransform* disc = UIBuilder::Rect(node, "Button", {0.5f, 1.0f}, {96.0f, 96.0f});
    // The only part that takes touches, so the name band below doesn't react. The plate inside is
    // inset by 6 on each side, which leaves a coloured ring: 96 outside, 84 for the plate, and 68
    // for the picture after its own inset of 8.
    UIBuilder::AddImage(disc, UIArt::Panel, ring, true);
    made.button = disc->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* inner = UIBuilder::Fill(*disc->gameObject(), "Inner", 6.0f, 6.0f, 6.0f, 6.0f);
    UIBuilder::AddImage(inner, UIArt::Panel, FrontArt::kPanel, true)->SetRaycastTarget(false);
    engine::RectTransform* picture = UIBuilder::Fill(*inner->gameObject(), "Icon", 8.0f, 8.0f, 8.0f, 8.0f);
    engine::Image* image = UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    engine::RectTransform* band = UIBuilder::Rect(node, "Name", {0.5f, 0.0f}, {150.0f, 34.0f});
    UIBuilder::AddImage(band, UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
    engine::RectTransform* text = UIBuilder::Fill(*band->gameObject(), "Label", 6.0f, 2.0f, 6.0f, 2.0f);
    engine::Label* label = UIBuilder::AddLabel(text, 22, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true, 12, 22);
    texts.Add(label, key);
    return made;
}

// The window keeps rects for its buttons because they are shown and hidden as a whole. The button
// must not be null.
engine::RectTransform* RectOf(engine::Button* button) { return button->gameObject()->GetComponent<engine::RectTransform>(); }

}  // namespace

void UIWindowLobbyMain::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLobbyMain", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowLobbyMain>();
        // The loader sits on the window's own object, where _Play finds it through the field.
        window->LoadingUtil = root.AddComponent<::LoadingUtil>();
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowLobbyMain* self = window;

        engine::RectTransform* main = UIBuilder::Fill(root, "Main");
        window->Main = main;
        engine::GameObject& node = *main->gameObject();

        // pointers over the roster, under the dialog buttons
        for (int k = 0; k < 7; ++k) {
            engine::RectTransform* pointer = UIBuilder::Rect(node, "CharPointer", {0.0f, 0.0f}, {34.0f, 30.0f});
            // The pivot is at the middle of the foot, so the pointer stands on the projected point
            // instead of hanging beside it.
            pointer->SetPivot({0.5f, 0.0f});
            UIBuilder::AddTableImage(pointer, "lobby_pointer", engine::Color::white(), false)->SetRaycastTarget(false);
            window->CharPointers.emplace_back(pointer);
        }
        // One row per floating button, tying the window's field to its look and its handler
        // through member pointers. A new row also needs an entry in UpdateDialog and in
        // ShowDialog, or the button would never be placed or hidden.
        const struct {
            engine::Ref<engine::RectTransform> UIWindowLobbyMain::*field;
            const char* name;
            const char* icon;
            const char* key;
            engine::Color ring;
            void (UIWindowLobbyMain::*handler)();
        } dialogs[] = {
            {&UIWindowLobbyMain::DialogShop, "DialogShop", "shop_chest_supply", "txt_lobby_shop", FrontArt::kGold, &UIWindowLobbyMain::OnShop},
            {&UIWindowLobbyMain::DialogCollection, "DialogCollection", "icon_helmet_04", "txt_lobby_collection", FrontArt::kMana,
             &UIWindowLobbyMain::OnCollection},
            {&UIWindowLobbyMain::DialogEquipment, "DialogEquipment", "icon_wp_ar_03", "txt_lobby_equipment", FrontArt::kBlue,
             &UIWindowLobbyMain::OnEquipment},
            {&UIWindowLobbyMain::DialogTraining, "DialogTraining", "ICON_STAT_DAMAGE", "txt_lobby_training", FrontArt::kGreen,
             &UIWindowLobbyMain::OnTraining},
            {&UIWindowLobbyMain::DialogChallenge, "DialogChallenge", "UI_RESULT_TROPHY_GOLD", "txt_lobby_challenge", FrontArt::kGold,
             &UIWindowLobbyMain::OnChallenge},
            {&UIWindowLobbyMain::DialogRanking, "DialogRanking", "UI_RESULT_TROPHY_PLATINUM", "txt_lobby_ranking", FrontArt::kBlue,
             &UIWindowLobbyMain::OnRanking},
            {&UIWindowLobbyMain::DialogSelectYourChar, "DialogSelectYourChar", "lobby_roster", "txt_lobby_select_char", FrontArt::kRed,
             &UIWindowLobbyMain::OnCharInfo},
        };
        for (const auto& d : dialogs) {
            const Dialog made = AddDialog(node, *texts, d.name, d.icon, d.key, d.ring);
            window->*d.field = made.rect;
            // Copied out of the table, because the click handler outlives this local array.
            const auto handler = d.handler;
            made.button->SetOnClick([self, handler] { (self->*handler)(); });
        }
        const auto badge = [](engine::RectTransform* on) {
            UIItemNotification* made = UIItemNotification::Create(*on->gameObject(), "Notification", {1.0f, 1.0f}, {4.0f, 4.0f});
            made->gameObject()->SetActive(false);
            return made;
        };
        // The badges hang on the dialogs' rects, so the loop above must have filled these fields
        // first.
        window->NotificationShop = badge(window->DialogShop.get());
        window->NotificationCollection = badge(window->DialogCollection.get());
        window->NotificationChallenge = badge(window->DialogChallenge.get());

        // the character panel, out of sight below the screen until a character is chosen
        engine::RectTransform* area = UIBuilder::Rect(node, "AreaChar", {0.5f, 0.0f}, {520.0f, 112.0f}, {kPanelOut.x, kPanelOut.y});
        // The tween moves the panel by its centre; kPanelOut and kPanelIn are chosen for that
        // pivot.
        area->SetPivot({0.5f, 0.5f});
        UIBuilder::AddImage(area, UIArt::Panel, FrontArt::kPanel, true);
        window->AreaChar = area;
        engine::GameObject& panel = *area->gameObject();
        engine::RectTransform* name = UIBuilder::Rect(panel, "CharName", {0.5f, 1.0f}, {480.0f, 38.0f}, {0.0f, -4.0f});
        window->CharName = UIBuilder::AddLabel(name, 30, FrontArt::kGold, engine::TextAnchor::MiddleCenter);
        window->CharName->SetBestFit(true, 16, 30);
        // Receives the label of the play button, which shows a keyed text and no price, so the
        // window keeps no field for it.
        engine::Label* unused = nullptr;
        engine::Button* play = FrontArt::AddPriceButton(panel, "BtnPlay", FrontArt::kRed, nullptr, unused);
        texts->Add(unused, "txt_lobby_play");
        window->BtnPlay = RectOf(play);
        play->SetOnClick([self] { self->OnPlay(); });
        // One variable serves all the price buttons below. Each AddPriceButton call overwrites it,
        // so the label has to be stored in its field before the next button is made.
        engine::Label* price = nullptr;
        engine::Button* gold = FrontArt::AddPriceButton(panel, "BtnGold", engine::Color(0.85f, 0.56f, 0.11f, 1.0f), "ICON_CURRENCY_GOLD", price);
        window->BtnGold = RectOf(gold);
        window->TextGold = price;
        gold->SetOnClick([self] { self->OnBuyCharByGameMoney(); });
        engine::Button* mana = FrontArt::AddPriceButton(panel, "BtnMana", engine::Color(0.42f, 0.21f, 0.79f, 1.0f), "ICON_CURRENCY_MANADUST", price);
        window->BtnMana = RectOf(mana);
        window->TextMana = price;
        mana->SetOnClick([self] { self->OnBuyCharByGameMoney(); });
        engine::Button* buy = FrontArt::AddPriceButton(panel, "BtnBuy", FrontArt::kGreen, "ICON_CURRENCY_GEM", price);
        window->BtnBuy = RectOf(buy);
        window->TextBuy = price;
        buy->SetOnClick([self] { self->OnBuyChar(); });
        engine::Button* discount = FrontArt::AddPriceButton(panel, "BtnBuyDiscount", FrontArt::kGreen, "ICON_CURRENCY_GEM", price);
        window->BtnBuyDiscount = RectOf(discount);
        window->TextBuyDiscount = price;
        discount->SetOnClick([self] { self->OnBuyChar(); });
        // The covers are children of the buttons, so they vanish along with them; UpdateWait
        // decides when they show.
        window->BuyWait = UIWaitMark::AddCover(*buy->gameObject());
        window->BuyDiscountWait = UIWaitMark::AddCover(*discount->gameObject());
        // The sale tag belongs to the discount button and appears only with it, pushed 16 units
        // past its corner.
        engine::RectTransform* sale = UIBuilder::Rect(*discount->gameObject(), "Sale", {1.0f, 1.0f}, {84.0f, 40.0f}, {16.0f, 16.0f});
        UIBuilder::AddImage(sale, UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
        window->DiscountValue = UIBuilder::AddLabel(UIBuilder::Fill(*sale->gameObject(), "DiscountValue", 4.0f, 2.0f, 4.0f, 2.0f), 24,
                                                    engine::Color::white(), engine::TextAnchor::MiddleCenter);
        engine::Button* challenge = FrontArt::AddPriceButton(panel, "BtnChallengeReward", FrontArt::kBlue, "UI_RESULT_TROPHY_GOLD", price);
        // By now price holds the label of the challenge button, which gets a fixed text and no
        // amount.
        texts->Add(price, "txt_lobby_challenge_reward");
        window->BtnChallengeReward = RectOf(challenge);
        challenge->SetOnClick([self] { self->OnChallengeReward(); });

        // more games, in the corner
        engine::Button* more = UIBuilder::AddButton(node, "Quenvarold", {0.0f, 0.0f}, {200.0f, 56.0f}, {20.0f, 20.0f}, FrontArt::kShade);
        texts->Add(UIBuilder::ButtonLabel(more), "txt_lobby_more_games");
        more->SetOnClick([self] { self->OnQuenvarold(); });

        // Attached to the root beside Main and added after it, so the bar isn't part of the group
        // that holds the lobby buttons.
        FrontArt::LoadingBar bar = FrontArt::AddLoadingBar(root, {0.0f, 40.0f});
        window->Loading = bar.Group;
        window->LoadingBar = bar.Fill;
        window->LoadingText = bar.Text;
        // The action buttons start hidden; UpdateAreaChar turns on those that fit the selected
        // character.
        for (engine::RectTransform* button : {window->BtnPlay.get(), window->BtnGold.get(), window->BtnMana.get(), window->BtnBuy.get(),
                                              window->BtnBuyDiscount.get(), window->BtnChallengeReward.get()}) {
            button->gameObject()->SetActive(false);
        }
        root.SetActive(false);
    });
}
