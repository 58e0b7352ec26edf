/*
 * Shows one training course and sells its next level for gold. UpdateItem is the centre: it reads
 * the player's record afresh, picks one of three faces (locked, at the maximum, for sale) and sets
 * Cost, which stays -1 unless the course is for sale. OnItemClick relies on that Cost to ask for
 * confirmation, and BuyLevel refreshes and tests everything once more before it takes the gold,
 * raises the level and saves. Init only binds the row and the button and leaves the rest to
 * UpdateItem, so the same path serves a new cell and a changed one.
 */
#include "ui/LayoutItemTraining.h"

#include <string>

#include "core/STRING.h"
#include "core/UtilResources.h"
#include "data/ABILITY_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/TRAINING_STAT_INFO.h"
#include "data/TRANING_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowTraining.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowMessage.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

// UserData is null for a course without a record, so such a course does not count as finished. The
// answer is as fresh as the last UpdateItem, which fetches the record.
bool LayoutItemTraining::IsMax() const { return Data && UserData && Data->TraningMaxLv() == UserData->Lv; }

bool LayoutItemTraining::IsUnlocked() const {
    // A course without a lock is open at once; otherwise the player's count for the grade must
    // reach the value. With a value of 10, a count of 9 is locked and 10 is open. The count is
    // asked anew on each call, so the answer can change between two refreshes.
    return Data && (!Data->IsLock || USER::Inventory().GetGradeCount(Data->UnlockType) >= Data->UnlockValue());
}

void LayoutItemTraining::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    auto* window = dynamic_cast<UIWindowTraining*>(parentWin);
    // With another kind of parent Data is null, and UpdateItem then leaves an empty cell with a
    // shut button.
    Data = window ? window->GetData(index) : nullptr;
    Btn = GetComponent<engine::Button>();
    UpdateItem();
}

void LayoutItemTraining::UpdateItem() {
    // All the parts that depend on the state go off first, so each branch below only has to switch
    // on its own. The casts give the different part types one common type for the list.
    for (engine::Component* part : {static_cast<engine::Component*>(StatIcon.get()), static_cast<engine::Component*>(LockIcon.get()),
                                    static_cast<engine::Component*>(RectLevel.get()), static_cast<engine::Component*>(RectLevelMax.get()),
                                    static_cast<engine::Component*>(RectPrice.get()), static_cast<engine::Component*>(RectPriceMax.get()),
                                    static_cast<engine::Component*>(RectLocked.get())}) {
        Util::SetActive(part, false);
    }
    if (Btn) Btn->SetInteractable(false);
    // A negative Cost means that nothing can be bought. The empty, locked and maximum cases return
    // with this value, and OnItemClick and BuyLevel refuse on it.
    Cost = -1;
    if (!Data) {
        // Cleared with the row, so that no record of an earlier course stays behind in a reused
        // cell.
        UserData = nullptr;
        UIBuilder::SetText(Title.get(), std::string());
        return;
    }
    const std::string id = Data->TraningID();
    UserData = USER::GetTraining(id);
    // A course not yet trained has no record and counts as level 0.
    const int lv = UserData ? UserData->Lv : 0;
    const TraningStatInfo* row = TRAINING_STAT_INFO::Get(id, lv);
    // The title is set before the lock is tested, so a locked course also shows its stat and
    // bonus. A level without a row shows a bonus of 0, and a stat without a name leaves the name
    // empty.
    UIBuilder::SetText(Title.get(), engine::Format("{0} +{1}", ABILITY_INFO::GetName(Data->TraningStats).value_or(std::string()),
                                                   GameUtil::GetOptionValue(Data->TraningStats, row ? row->LvPoint : 0.0f)));
    if (GradeBg) GradeBg->SetColor(GameColor::GetGrade(Data->TraningGrade));

    if (!IsUnlocked()) {
        Util::SetActive(LockIcon.get(), true);
        Util::SetActive(RectLocked.get(), true);
        const std::string grade = GameUtil::GetGradeText(Data->UnlockType).value_or(std::string());
        UIBuilder::SetText(LockedName.get(), engine::Format(STRING::Get("txt_training_ulock_condition"), grade));
        // Shows progress towards the lock: 3 items of the needed 10 read "3/10".
        UIBuilder::SetText(LockedValue.get(),
                           engine::Format("{0}/{1}", USER::Inventory().GetGradeCount(Data->UnlockType), Data->UnlockValue()));
        return;
    }
    if (StatIcon) {
        // StatIcon was hidden above and no other line here switches it on, so its return depends
        // on ShowSprite. A locked course has already left the method and shows the lock instead.
        UIBuilder::ShowSprite(StatIcon.get(), ABILITY_INFO::GetIcon(Data->TraningStats).value_or(std::string()), false);
    }
    // Tested before the price is looked up, so a finished course keeps Cost at -1 and its button
    // shut.
    if (IsMax()) {
        Util::SetActive(RectLevelMax.get(), true);
        Util::SetActive(RectPriceMax.get(), true);
        return;
    }
    Util::SetActive(RectLevel.get(), true);
    Util::SetActive(RectPrice.get(), true);
    UIBuilder::SetText(Level.get(), std::to_string(lv));
    // The price belongs to the level being bought, not the present one: at level 3 it is the cost
    // of level 4, and an untrained course asks for level 1.
    Cost = TRAINING_STAT_INFO::GetCost(id, lv + 1);
    UIBuilder::SetText(Price.get(), std::to_string(Cost));
    // a course whose next level has no row cannot be bought, whatever its maximum says
    if (Btn) Btn->SetInteractable(Cost >= 0);
}

void LayoutItemTraining::OnItemClick() {
    // Repeats the conditions behind the button's state, since the lock is computed live and may
    // differ from what the last refresh drew.
    if (!Data || !IsUnlocked() || IsMax() || Cost < 0) return;
    // Gold equal to the price is enough. A shortage is told here, before the box opens, because
    // BuyLevel returns without a notice.
    if (USER::Data().GetGold() < Cost) {
        SOUND_INFO::Play("BT_FAIL_SOUND");
        GameUtil::ShowNotice(STRING::Get("txt_not_enough_gold"));
        return;
    }
    // The box can outlive the cell, so its callback holds a Ref and tests it before buying.
    const engine::Ref<LayoutItemTraining> self(this);
    MESSAGE::Show(eMessageType::OKCancel, engine::Format(STRING::Get("txt_buy_msg_by_gold"), Cost), [self](eMessageResultType result) {
        if (result == eMessageResultType::OK && self) self->BuyLevel();
    });
}

void LayoutItemTraining::BuyLevel() {
    // the box may have stayed open while the gold or the level changed elsewhere
    UpdateItem();
    // Tested against the values the refresh has just read: UserData and Cost may both differ from
    // those at the time of the tap. Any failed condition ends the purchase before gold or level is
    // touched.
    if (!Data || !IsUnlocked() || IsMax() || Cost < 0 || USER::Data().GetGold() < Cost) return;
    SOUND_INFO::Play("BT_STATUP_SOUND");
    // Cost still belongs to the level being bought here; the UpdateItem at the end replaces it
    // with the next one, so the payment has to come first.
    USER::AddGold(-Cost, true);
    USER::AddTrainingLv(Data->TraningID());
    // Saved after both changes, so that the payment and the new level go into the same save.
    USER::SAVE(true);
    // Draws the new level and bonus, and either the next price or the maximum.
    UpdateItem();
}

void LayoutItemTraining::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemTraining", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, kHeight});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.14f, 0.16f, 0.25f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemTraining>();
        auto* button = root.AddComponent<engine::Button>();
        button->SetOnClick([cell] { cell->Click(); });
        const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);

        // the stat's picture on its grade's plate, the lock over it while locked
        engine::RectTransform* plate = UIBuilder::Rect(root, "GradeBg", {0.0f, 0.5f}, {120.0f, 120.0f}, {15.0f, 0.0f});
        cell->GradeBg = UIBuilder::AddImage(plate, UIArt::Panel, engine::Color::white(), true);
        cell->GradeBg->SetRaycastTarget(false);
        // A dark panel 5 smaller on each side leaves only a rim of the plate visible, and that rim
        // carries the grade's colour set by UpdateItem.
        UIBuilder::AddImage(UIBuilder::Fill(*plate->gameObject(), "Inner", 5.0f, 5.0f, 5.0f, 5.0f), UIArt::Panel,
                            engine::Color(0.08f, 0.09f, 0.14f, 1.0f), true)
            ->SetRaycastTarget(false);
        cell->StatIcon = UIBuilder::AddImage(UIBuilder::Rect(*plate->gameObject(), "StatIcon", {0.5f, 0.5f}, {84.0f, 84.0f}),
                                             UIArt::Square, engine::Color::white(), false);
        cell->StatIcon->SetPreserveAspect(true);
        cell->StatIcon->SetRaycastTarget(false);
        cell->LockIcon = UIBuilder::AddTableImage(UIBuilder::Rect(*plate->gameObject(), "LockIcon", {0.5f, 0.5f}, {64.0f, 64.0f}),
                                                  "ui_lock", engine::Color::white(), false);
        cell->LockIcon->SetRaycastTarget(false);

        cell->Title = UIBuilder::AddLabel(UIBuilder::Rect(root, "Title", {0.0f, 1.0f}, {400.0f, 50.0f}, {150.0f, -14.0f}), 30, light,
                                          engine::TextAnchor::MiddleLeft);
        cell->Title->SetBestFit(true, 16, 30);

        // the level, or the maximum in its place
        cell->RectLevel = UIBuilder::Rect(root, "RectLevel", {0.0f, 0.0f}, {160.0f, 44.0f}, {150.0f, 20.0f});
        // Holds the one fixed text that goes by key, the level's caption; the other labels are
        // written by UpdateItem or set directly.
        auto* keyed = root.AddComponent<FrontArt::KeyedTexts>();
        keyed->Add(UIBuilder::AddLabel(UIBuilder::Rect(*cell->RectLevel->gameObject(), "Lv", {0.0f, 0.5f}, {50.0f, 44.0f}), 24,
                                       engine::Color(0.25f, 0.84f, 1.0f, 1.0f), engine::TextAnchor::MiddleLeft),
                   "txt_lv");
        // Starts at 50, where the caption's box ends, and both fit into the 160 of RectLevel.
        cell->Level = UIBuilder::AddLabel(UIBuilder::Rect(*cell->RectLevel->gameObject(), "Level", {0.0f, 0.5f}, {100.0f, 44.0f}, {50.0f, 0.0f}),
                                          30, engine::Color(0.25f, 0.84f, 1.0f, 1.0f), engine::TextAnchor::MiddleLeft);
        // Same place and size as RectLevel, since UpdateItem shows one or the other.
        cell->RectLevelMax = UIBuilder::Rect(root, "RectLevelMax", {0.0f, 0.0f}, {160.0f, 44.0f}, {150.0f, 20.0f});
        UIBuilder::AddLabel(UIBuilder::Fill(*cell->RectLevelMax->gameObject(), "Label"), 30, FrontArt::kGold,
                            engine::TextAnchor::MiddleLeft)
            ->SetText("MAX");

        // the price of the next level on a gold plate, or the maximum
        const engine::Color gold(0.85f, 0.56f, 0.11f, 1.0f);
        cell->RectPrice = UIBuilder::Rect(root, "RectPrice", {1.0f, 0.0f}, {190.0f, 60.0f}, {-16.0f, 14.0f});
        UIBuilder::AddImage(cell->RectPrice.get(), UIArt::Panel, gold, true)->SetRaycastTarget(false);
        UIBuilder::AddTableImage(UIBuilder::Rect(*cell->RectPrice->gameObject(), "Gold", {0.0f, 0.5f}, {40.0f, 40.0f}, {12.0f, 0.0f}),
                                 "ICON_CURRENCY_GOLD", engine::Color::white(), false)
            ->SetRaycastTarget(false);
        // The coin ends at 12 + 40 = 52, so the number's area starts at 56.
        cell->Price = UIBuilder::AddLabel(UIBuilder::Fill(*cell->RectPrice->gameObject(), "Price", 56.0f, 0.0f, 10.0f, 0.0f), 28,
                                          engine::Color::white(), engine::TextAnchor::MiddleCenter);
        // Takes the place of the price plate in the same way.
        cell->RectPriceMax = UIBuilder::Rect(root, "RectPriceMax", {1.0f, 0.0f}, {190.0f, 60.0f}, {-16.0f, 14.0f});
        UIBuilder::AddImage(cell->RectPriceMax.get(), UIArt::Panel, engine::Color(0.3f, 0.32f, 0.4f, 1.0f), true)->SetRaycastTarget(false);
        UIBuilder::AddLabel(UIBuilder::Fill(*cell->RectPriceMax->gameObject(), "Label"), 28, light, engine::TextAnchor::MiddleCenter)
            ->SetText("MAX");

        // what unlocks the course and how far the player is
        cell->RectLocked = UIBuilder::Rect(root, "RectLocked", {0.0f, 0.0f}, {400.0f, 80.0f}, {150.0f, 12.0f});
        cell->LockedName = UIBuilder::AddLabel(UIBuilder::Rect(*cell->RectLocked->gameObject(), "LockedName", {0.0f, 1.0f}, {400.0f, 40.0f}),
                                               22, engine::Color(0.75f, 0.77f, 0.85f, 1.0f), engine::TextAnchor::MiddleLeft);
        cell->LockedName->SetBestFit(true, 12, 22);
        cell->LockedValue = UIBuilder::AddLabel(UIBuilder::Rect(*cell->RectLocked->gameObject(), "LockedValue", {0.0f, 0.0f}, {400.0f, 40.0f}),
                                                28, FrontArt::kRed, engine::TextAnchor::MiddleLeft);
        // These blocks start hidden, and the UpdateItem called by Init switches on those that fit
        // the course.
        for (engine::RectTransform* block : {cell->RectLevel.get(), cell->RectLevelMax.get(), cell->RectPrice.get(),
                                             cell->RectPriceMax.get(), cell->RectLocked.get()}) {
            block->gameObject()->SetActive(false);
        }
    });
}
