/*
 * Reveals the rewards of an UnlockOpenData one by one, each with an animation that a tap can cut
 * short. Cache must first record what the player owns, before the rewards are added; Show then
 * prepares the current reward, compares the collections with that record and starts _Play. _Play
 * and OnSkip end in the same visible state through ShowGroups, which also picks the buttons.
 * OnNext shows a copy of the data advanced by one, and Close refuses while rewards remain.
 * RectItem and DfSize carry the current picture and its resting size from SetItem to the
 * animation.
 */
#include "screens/UIWindowUnlockItem.h"

#include <algorithm>
#include <unordered_set>

#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/CHAR_INFO.h"
#include "data/COLLECTION_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/LobbyMain.h"
#include "screens/TutorialManager.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIMainChar.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"

// The ids owned when Cache ran, plus those of the items revealed since, so that later rewards of
// the same opening are judged with the earlier ones included.
std::vector<std::string> UIWindowUnlockItem::CachedInventory;
// The ids of the collections that need no announcement: those complete when Cache ran and those
// already announced since.
std::vector<std::string> UIWindowUnlockItem::CachedCollections;

namespace {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

// the collections of the table, in table order, whose items are all among owned and that
// are not in done
template <class Visit>
void ForEachNewlyComplete(const std::vector<std::string>& owned, const std::vector<std::string>& done, Visit visit) {
    CollectionInfoTable* table = COLLECTION_INFO::Table();
    if (!table) return;
    // A set built once keeps each lookup cheap, and repeated ids in owned make no difference.
    const std::unordered_set<std::string> have(owned.begin(), owned.end());
    for (const CollectionInfo& row : table->DataList()) {
        const std::string id = row.CollectionID();
        // The list is searched afresh for each row because UpdateCollection's visitor appends to
        // this same vector; iterators kept across rows would become invalid when it grows.
        if (std::find(done.begin(), done.end(), id) != done.end()) continue;
        const std::vector<std::string> items = COLLECTION_INFO::GetItemIDs(row);
        // With A, B and C owned, a row of A and C is visited and a row of A and D is not. A row
        // without items counts as complete, since all_of is true for an empty range.
        if (std::all_of(items.begin(), items.end(), [&have](const std::string& item) { return have.count(item) > 0; })) visit(row);
    }
}

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// ---- the snapshot

void UIWindowUnlockItem::Cache() {
    // Has to run before the reward enters the inventory. Run afterwards, it would count a
    // collection the reward completes as already done, and the window would not announce it.
    CachedInventory.clear();
    for (const ItemInfo* item : USER::Inventory().GetAllDatas()) {
        if (item) CachedInventory.push_back(item->ItemID());
    }
    CachedCollections.clear();
    // With nothing marked as done, this records the collections that are complete right now.
    ForEachNewlyComplete(CachedInventory, {}, [](const CollectionInfo& row) { CachedCollections.push_back(row.CollectionID()); });
}

engine::Color UIWindowUnlockItem::GlowColor(eItemGrade grade) {
    // Grades without a case of their own share the grey of the default.
    switch (grade) {
        case eItemGrade::Special: return Extension::ToColor("#53D804");
        case eItemGrade::Rare: return Extension::ToColor("#2AAAFD");
        case eItemGrade::Epic: return Extension::ToColor("#D955FF");
        case eItemGrade::Legendary: return Extension::ToColor("#FF9B19");
        default: return Extension::ToColor("#6C6C6C");
    }
}

// ---- showing

void UIWindowUnlockItem::KillTweens() {
    // Tweens are killed by the object they were started on, so this list must name the same
    // objects as _Play and ShowGroups: the frame's image for its fade but its rectangle for its
    // rise, the picture's transform for its scale, and MainChar for the avatar's size. A new tween
    // on another object needs an entry here.
    for (engine::Object* target : std::initializer_list<engine::Object*>{
             ItemGrade.get(), RectOf(ItemGrade.get()), RectItem.get(), RectItem ? RectItem->transform() : nullptr, ItemBlink.get(), ItemName.get(), GroupNew.get(),
             GroupCollection.get(), GroupManaDust.get(), GroupBtn.get(), MainChar.get()}) {
        if (target) engine::Tween::Kill(target);
    }
}

void UIWindowUnlockItem::ResetView() {
    // The coroutine is stopped before the tweens are killed, so it can't start new ones
    // afterwards.
    if (playing_.IsRunning()) StopCoroutine(playing_);
    playing_ = {};
    // Needs RectItem to find the picture's tween, so it has to come before RectItem is cleared
    // below.
    KillTweens();
    for (engine::Component* piece : std::initializer_list<engine::Component*>{
             ProductImg.get(), New.get(), ItemGrade.get(), Gun.get(), ItemImg.get(), GoldImg.get(), ManaImg.get(), MainChar.get(),
             Collection.get(), ManaDust.get(), EffEpic.get(), EffLegendary.get(), NextBtn.get(), HomeBtn.get(), FreeBtn.get(),
             GoldBtn.get(), ManaBtn.get()}) {
        // Everything that depends on the reward starts hidden; SetItem, PlayEff and ShowGroups
        // bring back just what the new one needs.
        Util::SetActive(piece, false);
    }
    SetAlpha(ItemBlink.get(), 0.0f);
    SetAlpha(ItemName.get(), 0.0f);
    for (engine::CanvasGroup* group : {GroupNew.get(), GroupCollection.get(), GroupManaDust.get(), GroupBtn.get()}) {
        if (group) group->SetAlpha(0.0f);
    }
    IsPlaying = false;
    // Lets PlayEff run again for the next reward.
    PlayedEff = false;
    DfSize = {1.0f, 1.0f};
    RectItem = nullptr;
    Eff = nullptr;
}

void UIWindowUnlockItem::Show(UnlockOpenData data) {
    ResetView();
    // Invalid data leaves the view reset but keeps the former MyData, and the window is neither
    // shown nor animated.
    if (!data.Valid()) return;
    MyData = std::move(data);
    IsNew = false;
    ReturnMana = 0;
    // SetItem comes first because it adds the item to CachedInventory, where UpdateCollection
    // looks for the collections it completes.
    SetItem();
    UpdateCollection();
    // the frame shows when the animation reaches it
    Util::SetActive(ItemGrade.get(), false);
    UIWindow::Show();
    RebuildLayoutGroups();
    // Kept in playing_ so that a tap or the next Show can stop it.
    playing_ = StartCoroutine(_Play());
}

void UIWindowUnlockItem::UpdateGrade(eItemGrade grade) {
    // The sprite's name ends with the grade's name in lower case, so Epic asks for
    // ui_item_bg_grade_epic; a new grade needs a sprite named that way.
    UIBuilder::ShowSprite(ItemGrade.get(), "ui_item_bg_grade_" + Util::ToLowerInvariant(EnumName(grade)), false);
    if (ItemBlink) {
        engine::Color glow = GlowColor(grade);
        // The glow takes its colour now but stays invisible until the animation fades it in.
        glow.a = 0.0f;
        ItemBlink->SetColor(glow);
    }
    // Only the two top grades have a burst; for the others Eff is null and PlayEff just plays the
    // sound.
    Eff = grade == eItemGrade::Epic ? EffEpic : grade == eItemGrade::Legendary ? EffLegendary : engine::Ref<engine::Transform>();
}

void UIWindowUnlockItem::SetItem() {
    // Rare is the frame for rewards without a grade, such as characters, gold and mana; an item
    // replaces it with its own grade further down.
    UpdateGrade(eItemGrade::Rare);
    const UnlockData* reward = MyData.CurData();
    if (!reward) return;
    IsNew = reward->IsNew;
    switch (reward->UnlockType()) {
        case eUnlockType::Item: {
            const ItemInfo* row = ITEM_INFO::Get(reward->ItemID);
            // An unknown id leaves RectItem null, so the animation runs with the frame but no
            // picture.
            if (!row) return;
            // An item already owned is turned into mana dust. For new items the amount stays at
            // zero, which keeps the refund line hidden.
            if (!IsNew) ReturnMana = row->ReturnMana();
            // Dragons are drawn from Resource and unflipped, weapons by the Gun widget, and the
            // rest from Icon and flipped. RectItem must point at whichever is used, since the
            // animation moves nothing else.
            if (row->ItemType == eItemType::Dragon) {
                UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(row->Resource()), true);
                if (ItemImg) Extension::SetFlipX(ItemImg.get(), false);
                RectItem = RectOf(ItemImg.get());
            } else if (row->ItemType == eItemType::Weapon) {
                if (Gun) Gun->Set(row->ItemID());
                RectItem = RectOf(Gun.get());
            } else {
                UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(row->Icon()), true);
                if (ItemImg) Extension::SetFlipX(ItemImg.get(), true);
                RectItem = RectOf(ItemImg.get());
            }
            UIBuilder::SetText(ItemName.get(), STRING::Get(row->Name()));
            UpdateGrade(row->ItemGrade);
            // Duplicates are added as well; the lookup goes through a set, so a repeated id
            // changes nothing.
            CachedInventory.push_back(row->ItemID());
            break;
        }
        case eUnlockType::Char: {
            // A character is shown as new whatever the reward's own flag says.
            IsNew = true;
            // The avatar is created for the first character reward and kept for later ones, so a
            // non-null MainChar does not mean that the current reward is a character.
            if (!MainChar && ItemNode) {
                MainChar = UIMainChar::Create(ItemNode->transform(), kAvatarSize, kAvatarSize);
                Util::SetActive(MainChar.get(), false);
            }
            if (MainChar) MainChar->Set(reward->CharID, kAvatarCamScale);
            if (const CharInfo* row = CHAR_INFO::Get(reward->CharID)) UIBuilder::SetText(ItemName.get(), STRING::Get(row->Name()));
            RectItem = RectOf(MainChar.get());
            break;
        }
        case eUnlockType::Gold:
            RectItem = RectOf(GoldImg.get());
            // The amount comes before the translated word, so 500 reads as 500 followed by the
            // text of txt_gold.
            UIBuilder::SetText(ItemName.get(), engine::Format("{0} {1}", reward->Gold, STRING::Get("txt_gold")));
            break;
        case eUnlockType::Mana:
            RectItem = RectOf(ManaImg.get());
            UIBuilder::SetText(ItemName.get(), engine::Format("{0} {1}", reward->Mana, STRING::Get("txt_manadust")));
            break;
        case eUnlockType::None: break;
    }
    // the picture shows when the animation reaches it
    if (RectItem) RectItem->gameObject()->SetActive(false);
    // DfSize has two meanings: the width and height of the picture for an avatar, the local scale
    // for anything else. _Play and RestPicture must tell the two apart in the same way before
    // using it.
    if (reward->UnlockType() == eUnlockType::Char && MainChar) {
        // the avatar's size is its picture's
        const engine::Vector2 size = Extension::GetSize(MainChar->Img.get());
        DfSize = {size.x, size.y};
    } else if (RectItem) {
        const engine::Vector3 scale = RectItem->transform()->localScale();
        DfSize = {scale.x, scale.y};
    }
}

void UIWindowUnlockItem::UpdateCollection() {
    // The previous reward's lines are removed before their references are dropped; otherwise they
    // would stay under CollectionNode beside the new ones.
    for (const engine::Ref<UIItemUnlockCollection>& row : CollectionItems) {
        if (row) row->Remove();
    }
    CollectionItems.clear();
    ForEachNewlyComplete(CachedInventory, CachedCollections, [this](const CollectionInfo& row) {
        UIItemUnlockCollection* line =
            CollectionNode ? ObjectPool::Spawn<UIItemUnlockCollection>("UIItemUnlockCollection", CollectionNode->transform()) : nullptr;
        if (line) {
            // The scale is set afresh, whatever the pooled object had before or got from its new
            // parent.
            line->transform()->SetLocalScale(engine::Vector3::one());
            line->Set(row.OptionType, row.OptionValue);
            CollectionItems.emplace_back(line);
        }
        // Recorded even when no line could be made, so the next reward of the same opening does
        // not announce this collection again.
        CachedCollections.push_back(row.CollectionID());
    });
}

// ---- the animation

void UIWindowUnlockItem::PlayEff() {
    // Both _Play and OnSkip call this. A tap after the picture has appeared must not start the
    // sound a second time.
    if (PlayedEff) return;
    PlayedEff = true;
    if (Eff) {
        // The burst is switched on before its audio source is looked up and played, as the source
        // sits in the burst's own hierarchy.
        Eff->gameObject()->SetActive(true);
        if (auto* sound = Eff->GetComponentInChildren<engine::AudioSource>()) sound->Play();
    }
    SOUND_INFO::Play("BT_ITEMOPEN_SOUND");
}

void UIWindowUnlockItem::RestPicture() {
    if (!RectItem) return;
    RectItem->gameObject()->SetActive(true);
    // Compares the rectangles instead of testing MainChar alone, because the avatar outlives the
    // character reward it was made for.
    const bool avatar = MainChar && RectItem.get() == RectOf(MainChar.get());
    if (avatar) {
        MainChar->SetSize(DfSize.x, DfSize.y);
        // OnSkip has killed the size tween whose completion would have started this clip, so it is
        // started here.
        MainChar->PlayOnce(1, kVictoryClip);
    } else {
        RectItem->transform()->SetLocalScale({DfSize.x, DfSize.y, 1.0f});
    }
}

engine::Routine UIWindowUnlockItem::_Play() {
    // Counted from here, the frame appears at 0.1 seconds, the picture at 0.4, the glow and the
    // name at 0.9, and the groups at 1.2. Until then IsPlaying lets a tap skip ahead. The waits
    // run on real time, so a stopped game clock doesn't hold the reveal up.
    IsPlaying = true;
    co_await engine::WaitForSecondsRealtime{0.1f};

    if (ItemGrade) {
        ItemGrade->gameObject()->SetActive(true);
        SetAlpha(ItemGrade.get(), 0.0f);
        engine::Tweens::Fade(ItemGrade.get(), 1.0f, 0.3f).SetUpdate(true);
        engine::RectTransform* frame = RectOf(ItemGrade.get());
        // The frame starts at the centre and rises to kRestY as it fades in, carrying the pictures
        // with it.
        frame->SetAnchoredPosition({0.0f, 0.0f});
        engine::Tweens::AnchorPos(frame, {0.0f, kRestY}, 0.3f).SetUpdate(true);
    }
    co_await engine::WaitForSecondsRealtime{0.3f};

    // The burst and the sound go off at the moment the picture appears, after the frame has
    // finished rising.
    PlayEff();
    if (RectItem) {
        RectItem->gameObject()->SetActive(true);
        const bool avatar = MainChar && RectItem.get() == RectOf(MainChar.get());
        if (avatar) {
            UIMainChar* character = MainChar.get();
            // The tween's callbacks keep their own copy of the size, so they don't read DfSize,
            // which ResetView overwrites.
            const engine::Vector2 rest = DfSize;
            character->SetSize(rest.x * 5.0f, rest.y * 5.0f);
            engine::Tweens::Float(
                character, [character] { return Extension::GetSize(character->Img.get()).x; },
                [character, rest](float width) { character->SetSize(width, width * rest.y / rest.x); }, rest.x, 0.8f)
                .SetEase(engine::Ease::OutBounce)
                .SetUpdate(true)
                .OnComplete([character] { character->PlayOnce(1, kVictoryClip); });
        } else {
            // Ordinary pictures drop from five times their resting scale, the counterpart of the
            // avatar's change of size above.
            RectItem->transform()->SetLocalScale({DfSize.x * 5.0f, DfSize.y * 5.0f, 1.0f});
            engine::Tweens::LocalScale(RectItem->transform(), {DfSize.x, DfSize.y, 1.0f}, 0.8f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
        }
    }
    // Shorter than the picture's 0.8 seconds, so the glow and the name begin to appear during its
    // last bounces.
    co_await engine::WaitForSecondsRealtime{0.5f};

    if (ItemBlink) engine::Tweens::Fade(ItemBlink.get(), 0.75f, 1.0f).SetUpdate(true);
    if (ItemName) engine::Tweens::Fade(ItemName.get(), 1.0f, 1.0f).SetUpdate(true);
    co_await engine::WaitForSecondsRealtime{0.3f};

    ShowGroups(true);
    // From here on taps are ignored. The one-second fades of the glow, the name and the groups are
    // still running and finish by themselves.
    IsPlaying = false;
}

void UIWindowUnlockItem::OnSkip() {
    // The skip button stays active for as long as the window does, so taps outside the animation
    // must do nothing.
    if (!IsPlaying) return;
    IsPlaying = false;
    // As in ResetView, the coroutine goes before the tweens; left running, it would reveal the
    // groups a second time.
    if (playing_.IsRunning()) StopCoroutine(playing_);
    playing_ = {};
    KillTweens();
    // Killed tweens leave their objects somewhere in between, so every value that _Play animates
    // is now written in its final form: the frame opaque at kRestY, the picture at rest, the glow
    // and the name visible.
    if (ItemGrade) {
        ItemGrade->gameObject()->SetActive(true);
        SetAlpha(ItemGrade.get(), 1.0f);
        RectOf(ItemGrade.get())->SetAnchoredPosition({0.0f, kRestY});
    }
    PlayEff();
    RestPicture();
    // These two values must match the end values of the fades in _Play, or a skipped reveal would
    // look different from a finished one.
    SetAlpha(ItemBlink.get(), 0.75f);
    SetAlpha(ItemName.get(), 1.0f);
    ShowGroups(false);
}

void UIWindowUnlockItem::ShowGroups(bool fade) {
    // The buttons are chosen first, so the group is revealed with the right ones already in place.
    UpdateButtons();
    // After the animation the groups fade in over one second; after a skip they are there at once.
    const auto reveal = [fade](engine::CanvasGroup* group) {
        if (!group) return;
        if (fade) {
            group->SetAlpha(0.0f);
            engine::Tweens::Fade(group, 1.0f, 1.0f).SetUpdate(true);
        } else {
            group->SetAlpha(1.0f);
        }
    };
    if (IsNew) {
        Util::SetActive(New.get(), true);
        reveal(GroupNew.get());
    }
    if (!CollectionItems.empty()) {
        Util::SetActive(Collection.get(), true);
        // The panel was inactive while its lines were added, so its layout is rebuilt now, before
        // it becomes visible.
        if (Collection) Extension::RebuildLayoutGroups(Collection.get());
        reveal(GroupCollection.get());
    }
    // Zero covers both a new item and a reward that is not an item, and neither shows a refund.
    if (ReturnMana > 0) {
        Util::SetActive(ManaDust.get(), true);
        UIBuilder::SetText(ManaDustCount.get(), std::to_string(ReturnMana));
        reveal(GroupManaDust.get());
    }
    reveal(GroupBtn.get());
}

// ---- buttons

void UIWindowUnlockItem::UpdateButtons() {
    // Starts from no buttons at all, so whatever an earlier reward showed can't linger.
    for (engine::Button* button : {NextBtn.get(), HomeBtn.get(), FreeBtn.get(), GoldBtn.get(), ManaBtn.get()}) {
        Util::SetActive(button, false);
    }
    // While rewards remain, going on is the only choice; leaving and buying again come with the
    // last one.
    if (MyData.Remain() > 0) {
        Util::SetActive(NextBtn.get(), true);
        UIBuilder::SetText(ReaminNext.get(), std::to_string(MyData.Remain()));
    } else {
        Util::SetActive(HomeBtn.get(), true);
        // Rewards that don't come from a shop row have nothing to buy again, so they offer Home
        // alone.
        if (const ShopInfo* row = MyData.ShopData) {
            const int count = SHOP_INFO::GetCurLimitCount(row);
            // A row with a limit of 3 is sold out once its count reaches 3; a row without a limit
            // never is.
            const bool soldOut = row->LimitedType != eLimitedType::None && count >= row->LimitedValue();
            if (!soldOut) {
                switch (row->PriceType) {
                    case ePriceType::Gold:
                        // The button appears only when the player can pay, so too little gold or
                        // mana leaves just Home.
                        if (USER::Data().GetGold() >= row->PriceValue()) {
                            Util::SetActive(GoldBtn.get(), true);
                            UIBuilder::SetText(GoldPrice.get(), std::to_string(row->PriceValue()));
                        }
                        break;
                    case ePriceType::Mana:
                        if (USER::Data().GetMana() >= row->PriceValue()) {
                            Util::SetActive(ManaBtn.get(), true);
                            UIBuilder::SetText(ManaPrice.get(), std::to_string(row->PriceValue()));
                        }
                        break;
                    case ePriceType::AD: {
                        const int limit = row->LimitedType == eLimitedType::None ? 0 : row->LimitedValue();
                        Util::SetActive(FreeBtn.get(), true);
                        // A second use out of three reads as the free text followed by 2/3, with
                        // the count as it stands after this purchase, and a row without a limit
                        // shows 0/0.
                        UIBuilder::SetText(FreeCount.get(), engine::Format("{0} {1}/{2}", STRING::Get("txt_free"),
                                                                           row->LimitedType == eLimitedType::None ? 0 : count, limit));
                        break;
                    }
                    // Products bought with real money get no button for buying again.
                    case ePriceType::Cash: break;
                }
            }
        }
    }
    if (GroupBtn) {
        // The number of visible buttons has changed, so the row's width has to be worked out again
        // to keep it centred.
        if (auto* rect = GroupBtn->GetComponent<engine::RectTransform>()) Extension::RebuildLayoutGroups(rect);
    }
}

void UIWindowUnlockItem::OnNext() {
    if (MyData.Remain() <= 0) return;
    // Works on a copy, because Show keeps the present MyData if it turns the new data down.
    UnlockOpenData next = MyData;
    next.IndexUp();
    Show(std::move(next));
}

void UIWindowUnlockItem::OnHome() {
    if (TutorialManager::Enabled) {
        // During a tutorial the click is only recorded and the window stays open; the lobby
        // refresh and the closing below are skipped.
        IsClickHomeBtn = true;
        return;
    }
    // The window can also be shown where there is no lobby, so the refresh depends on one being
    // there.
    if (LobbyMain::IsValid()) {
        LobbyMain::Inst()->UpdateChallenge();
        LobbyMain::Inst()->UpdateLearderboard();
    }
    Close();
}

// The three buy buttons share this handler, as the row itself carries the kind of price. They
// appear only when ShopData is set.
void UIWindowUnlockItem::OnBuy() { GameUtil::BuyShop(MyData.ShopData, nullptr); }

void UIWindowUnlockItem::Close() {
    // Nothing can close the window through this method before the last reward has been shown.
    if (MyData.Remain() > 0) return;
    // Cache has to run again before the next opening: with this list empty, every complete
    // collection among the cached items would be announced as new.
    CachedCollections.clear();
    UIWindow::Close();
}

// ---- template

namespace {

using FrontArt::KeyedTexts;

engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                    int fontSize, const engine::Color& color) {
    engine::Label* label = UIBuilder::AddLabel(UIBuilder::Rect(parent, name, anchor, size, offset), fontSize, color,
                                               engine::TextAnchor::MiddleCenter);
    // Long translations shrink down to 14 to stay inside the box; the given size is the upper
    // limit.
    label->SetBestFit(true, 14, fontSize);
    return label;
}

engine::CanvasGroup* Group(engine::GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, {0.5f, 0.5f}, size, offset);
    // The canvas group lets ShowGroups fade everything inside through a single alpha.
    return rect->gameObject()->AddComponent<engine::CanvasGroup>();
}

// a wide starburst behind the glow, in the grade's colour, turned between the glow's points
engine::Transform* Burst(engine::GameObject& parent, const char* name, const engine::Color& color) {
    engine::RectTransform* burst = UIBuilder::Rect(parent, name, {0.5f, 0.5f}, {660.0f, 660.0f}, {0.0f, UIWindowUnlockItem::kRestY});
    burst->SetPivot({0.5f, 0.5f});
    burst->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 11.25f));
    UIBuilder::AddTableImage(burst, "ui_unlock_glow", color, false)->SetRaycastTarget(false);
    // Stays hidden until PlayEff switches on the burst that matches the grade.
    burst->gameObject()->SetActive(false);
    return burst->transform();
}

// The button's label is handed back through the last parameter, so that the caller can give it a
// fixed text or keep it for a price.
engine::Button* RowButton(engine::GameObject& parent, const char* name, const engine::Color& color, const char* icon, engine::Label*& label) {
    engine::Button* button = FrontArt::AddPriceButton(parent, name, color, icon, label);
    button->gameObject()->SetActive(false);
    return button;
}

}  // namespace

void UIWindowUnlockItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowUnlockItem", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowUnlockItem>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<KeyedTexts>();
        UIWindowUnlockItem* self = window;
        // The dim keeps its raycasts, giving the skip button on the root a full-screen surface to
        // tap.
        UIBuilder::AddImage(UIBuilder::Fill(root, "Dim"), UIArt::Square, engine::Color(0.04f, 0.05f, 0.09f, 0.9f), false);
        // a tap anywhere skips the animation
        auto* skip = root.GetComponent<engine::RectTransform>()->gameObject()->AddComponent<engine::Button>();
        skip->SetOnClick([self] { self->OnSkip(); });

        window->EffEpic = Burst(root, "EffEpic", engine::Color(0.85f, 0.33f, 1.0f, 0.45f));
        window->EffLegendary = Burst(root, "EffLegendary", engine::Color(1.0f, 0.61f, 0.1f, 0.5f));
        window->ItemBlink = UIBuilder::AddTableImage(UIBuilder::Rect(root, "ItemBlink", {0.5f, 0.5f}, {440.0f, 440.0f}, {0.0f, kRestY}),
                                                     "ui_unlock_glow", engine::Color(1.0f, 1.0f, 1.0f, 0.0f), false);
        window->ItemBlink->SetRaycastTarget(false);
        window->ProductImg = UIBuilder::AddImage(UIBuilder::Rect(root, "ProductImg", {0.5f, 0.5f}, {200.0f, 200.0f}, {0.0f, kRestY}),
                                                 UIArt::Square, engine::Color::white(), false);

        // the frame carries every picture, so they rise with it
        engine::RectTransform* frame = UIBuilder::Rect(root, "ItemGrade", {0.5f, 0.5f}, {250.0f, 250.0f});
        frame->SetPivot({0.5f, 0.5f});
        window->ItemGrade = UIBuilder::AddImage(frame, UIArt::Square, engine::Color::white(), false);
        window->ItemGrade->SetRaycastTarget(false);
        engine::GameObject& pictures = *frame->gameObject();
        // the pictures are drawn at twice their size inside the frame
        engine::RectTransform* holder = UIBuilder::Rect(pictures, "Pictures", {0.5f, 0.5f}, {1.0f, 1.0f});
        holder->SetPivot({0.5f, 0.5f});
        // The factor is 1.8, so a 96-unit picture spans about 173 of the frame's 250. It sits on a
        // holder because the pictures' own scale is animated, and SetItem reads it as their
        // resting size.
        holder->transform()->SetLocalScale({1.8f, 1.8f, 1.0f});
        engine::RectTransform* image = UIBuilder::Rect(*holder->gameObject(), "ItemImg", {0.5f, 0.5f}, {96.0f, 96.0f});
        image->SetPivot({0.5f, 0.5f});
        window->ItemImg = UIBuilder::AddImage(image, UIArt::Square, engine::Color::white(), false);
        window->ItemImg->SetRaycastTarget(false);
        // Both currency pictures are built alike, and each is written through the address of its
        // field. Their 64-unit boxes are replaced by the sprites' native sizes.
        for (auto [slot, name, sprite] : {std::tuple{&window->GoldImg, "GoldImg", "icon_gold"}, {&window->ManaImg, "ManaImg", "icon_manadust"}}) {
            engine::RectTransform* rect = UIBuilder::Rect(*holder->gameObject(), name, {0.5f, 0.5f}, {64.0f, 64.0f});
            rect->SetPivot({0.5f, 0.5f});
            *slot = UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
            (*slot)->SetNativeSize();
            (*slot)->SetRaycastTarget(false);
        }
        window->Gun = GunIcon::Create(holder->transform(), 120.0f, 80.0f);
        // The avatar's parent hangs from the frame itself and not from the scaled holder, so the
        // 1.8 does not apply to the sizes given to SetSize.
        window->ItemNode = UIBuilder::Rect(pictures, "ItemNode", {0.5f, 0.5f}, {kAvatarSize, kAvatarSize});
        window->ItemNode->SetPivot({0.5f, 0.5f});

        // The frame's corner lies 125 from its centre, so 118 both ways puts the badge over the
        // top right corner. The badge is not part of the frame and does not rise with it, which is
        // unseen because it appears only once the frame is at rest.
        window->GroupNew = Group(root, "GroupNew", {150.0f, 50.0f}, {118.0f, kRestY + 118.0f});
        window->New = UIBuilder::Fill(*window->GroupNew->gameObject(), "New");
        UIBuilder::AddImage(window->New.get(), UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
        texts->Add(Text(*window->New->gameObject(), "Text", {0.5f, 0.5f}, {140.0f, 44.0f}, {}, 30, engine::Color::white()),
                   "txt_unlock_new");

        window->ItemName = Text(root, "ItemName", {0.5f, 0.5f}, {760.0f, 60.0f}, {0.0f, -34.0f}, 42, engine::Color::white());

        // the collections completed by this reward
        window->GroupCollection = Group(root, "GroupCollection", {460.0f, 10.0f}, {0.0f, -76.0f});
        engine::RectTransform* collection = UIBuilder::Rect(*window->GroupCollection->gameObject(), "Collection", {0.5f, 1.0f}, {460.0f, 60.0f});
        auto* column = collection->gameObject()->AddComponent<engine::LayoutGroup>();
        column->SetKind(engine::LayoutGroup::Kind::Vertical);
        column->SetSpacing({0.0f, 6.0f});
        column->SetPadding({20.0f, 20.0f, 0.0f, 0.0f});
        // Fits the height only: the panel grows with the number of lines and keeps its width of
        // 460.
        collection->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);
        window->Collection = collection;
        texts->Add(Text(*collection->gameObject(), "Title", {0.5f, 1.0f}, {420.0f, 40.0f}, {}, 28, FrontArt::kGold), "txt_unlock_collection");
        // The spawned lines go in here, apart from the title. This node fits its own height as
        // well, so the panel around it can follow.
        window->CollectionNode = UIBuilder::Rect(*collection->gameObject(), "CollectionNode", {0.5f, 1.0f}, {420.0f, 10.0f});
        auto* rows = window->CollectionNode->gameObject()->AddComponent<engine::LayoutGroup>();
        rows->SetKind(engine::LayoutGroup::Kind::Vertical);
        rows->SetSpacing({0.0f, 6.0f});
        window->CollectionNode->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);
        collection->gameObject()->SetActive(false);

        // the mana dust a duplicate gives back
        window->GroupManaDust = Group(root, "GroupManaDust", {460.0f, 56.0f}, {0.0f, -100.0f});
        window->ManaDust = UIBuilder::Fill(*window->GroupManaDust->gameObject(), "ManaDust");
        UIBuilder::AddImage(window->ManaDust.get(), UIArt::Panel, FrontArt::kPanel, true)->SetRaycastTarget(false);
        engine::GameObject& mana = *window->ManaDust->gameObject();
        texts->Add(Text(mana, "Title", {0.0f, 0.5f}, {250.0f, 48.0f}, {14.0f, 0.0f}, 26, engine::Color(0.82f, 0.85f, 0.93f, 1.0f)),
                   "txt_unlock_refund");
        UIBuilder::AddTableImage(UIBuilder::Rect(mana, "Icon", {1.0f, 0.5f}, {44.0f, 44.0f}, {-130.0f, 0.0f}), "ICON_CURRENCY_MANADUST",
                                 engine::Color::white(), false)
            ->SetRaycastTarget(false);
        window->ManaDustCount = Text(mana, "ManaDustCount", {1.0f, 0.5f}, {110.0f, 48.0f}, {-14.0f, 0.0f}, 32, FrontArt::kMana);
        window->ManaDust->gameObject()->SetActive(false);

        // the buttons, side by side in the middle of the bottom
        engine::RectTransform* buttons = UIBuilder::Rect(root, "GroupBtn", {0.5f, 0.0f}, {10.0f, 62.0f}, {0.0f, 50.0f});
        window->GroupBtn = buttons->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* line = buttons->gameObject()->AddComponent<engine::LayoutGroup>();
        line->SetKind(engine::LayoutGroup::Kind::Horizontal);
        line->SetSpacing({30.0f, 0.0f});
        buttons->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(true, false);
        engine::GameObject& row = *buttons->gameObject();
        // One variable serves all the buttons. Every RowButton call overwrites it, so the label
        // must be used or stored before the next call.
        engine::Label* label = nullptr;
        window->NextBtn = RowButton(row, "NextBtn", FrontArt::kBlue, nullptr, label);
        texts->Add(label, "txt_unlock_next");
        // The badge with the remaining count sticks out 12 units past the button's top right
        // corner.
        engine::RectTransform* remain = UIBuilder::Rect(*window->NextBtn->gameObject(), "Remain", {1.0f, 1.0f}, {48.0f, 48.0f}, {12.0f, 12.0f});
        UIBuilder::AddImage(remain, UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
        window->ReaminNext = UIBuilder::AddLabel(UIBuilder::Fill(*remain->gameObject(), "ReaminNext", 2.0f, 2.0f, 2.0f, 4.0f), 26,
                                                 engine::Color::white(), engine::TextAnchor::MiddleCenter);
        window->NextBtn->SetOnClick([self] { self->OnNext(); });
        window->HomeBtn = RowButton(row, "HomeBtn", FrontArt::kGreen, nullptr, label);
        texts->Add(label, "txt_unlock_home");
        window->HomeBtn->SetOnClick([self] { self->OnHome(); });
        window->FreeBtn = RowButton(row, "FreeBtn", FrontArt::kBlue, "ICON_AD", label);
        // The labels of the buy buttons get no text key, since UpdateButtons writes a count or a
        // price into them.
        window->FreeCount = label;
        window->GoldBtn = RowButton(row, "GoldBtn", engine::Color(0.85f, 0.56f, 0.11f, 1.0f), "ICON_CURRENCY_GOLD", label);
        window->GoldPrice = label;
        window->ManaBtn = RowButton(row, "ManaBtn", engine::Color(0.42f, 0.21f, 0.79f, 1.0f), "ICON_CURRENCY_MANADUST", label);
        window->ManaPrice = label;
        for (engine::Button* buy : {window->FreeBtn.get(), window->GoldBtn.get(), window->ManaBtn.get()}) {
            buy->SetOnClick([self] { self->OnBuy(); });
        }
        root.SetActive(false);
    });
}
