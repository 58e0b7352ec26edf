/*
 * Fills a challenge cell from its window's data, draws one reward and switches between three
 * states. Init binds the data, then calls UpdateRewardView for the picture and UpdateItem for the
 * state; UpdateItem can run again alone when the profile changes. OnReward, wired to the claim
 * button, grants the rewards, records the challenge as complete, saves, and then opens the reveal.
 * RegisterTemplate builds the object tree and fills the references that the other methods work on.
 * Both update methods hide everything first and then show what applies, so a cell can be filled
 * again with other data.
 */
#include "ui/LayoutItemChallenge.h"

#include <string>
#include <vector>

#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "profile/UnlockData.h"
#include "profile/UnlockOpenData.h"
#include "profile/UserChar.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIMainChar.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"

namespace {

// The character preview and the Body holder it is created under both take this size, so they stay
// equal when it changes.
constexpr float kPreviewSize = 85.0f;
constexpr float kPreviewCamScale = 0.5f;

}  // namespace

// Reads what the cell shows, not the profile, so the answer is as fresh as the last UpdateItem. A
// cell without the mark counts as not complete.
bool LayoutItemChallenge::IsComplete() const { return Complete && Complete->gameObject()->activeSelf(); }

void LayoutItemChallenge::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    // A window of another type gives null here; the cell then has no data and stays blank, with
    // empty texts, no reward and no state.
    auto* window = dynamic_cast<UIWindowChallenge*>(parentWin);
    ChallengeWin = window;
    Data = window ? window->GetData(index) : nullptr;
    Util::SetActive(Blink.get(), false);
    UIBuilder::SetText(Name.get(), Data ? STRING::Get(Data->Name()) : std::string());
    UIBuilder::SetText(Desc.get(), Data ? STRING::Get(Data->Description()) : std::string());
    UpdateRewardView();
    UpdateItem();
}

// Draws a single reward, the first that applies in this order: character, item, mana dust, gold. A
// challenge that gives both an item and 50 gold shows just the item, while OnReward grants both.
void LayoutItemChallenge::UpdateRewardView() {
    for (engine::Component* part : {static_cast<engine::Component*>(ItemCount.get()), static_cast<engine::Component*>(Grade.get()),
                                    static_cast<engine::Component*>(DragonImg.get()), static_cast<engine::Component*>(ItemImg.get()),
                                    static_cast<engine::Component*>(GoldImg.get()), static_cast<engine::Component*>(ManaImg.get()),
                                    static_cast<engine::Component*>(Gun.get())}) {
        // The branches below only switch their own pieces on, so whatever an earlier reward left
        // visible has to go off here.
        Util::SetActive(part, false);
    }
    Util::SetActive(MainChar.get(), false);
    UIBuilder::SetText(ItemName.get(), std::string());
    if (!Data) return;
    const std::string charID = Data->RewardCharID();
    const std::string itemID = Data->RewardItemID();
    if (CHAR_INFO::Valid(charID)) {
        UIBuilder::SetText(ItemName.get(), CHAR_INFO::GetName(charID).value_or(std::string()));
        // The preview is created the first time a character is the reward and then kept; later
        // calls reuse it, and other rewards just find it hidden above.
        if (!MainChar && Body) MainChar = UIMainChar::Create(Body->transform(), kPreviewSize, kPreviewSize);
        if (MainChar) {
            MainChar->gameObject()->SetActive(true);
            MainChar->Set(charID, kPreviewCamScale);
            engine::Vector3 scale = MainChar->transform()->localScale();
            // Mirrors the preview. Negating the absolute value gives the same result on each call:
            // 1 becomes -1 and -1 stays -1, where a plain sign change would turn the character
            // back on the second refresh.
            scale.x = -std::abs(scale.x);
            MainChar->transform()->SetLocalScale(scale);
        }
    } else if (const ItemInfo* item = ITEM_INFO::Get(itemID)) {
        UIBuilder::SetText(ItemName.get(), ITEM_INFO::GetName(item).value_or(std::string()));
        // A weapon is drawn from its parts by the gun icon; if the cell has none, the weapon falls
        // to the last branch and shows its flat icon like other items. The grade frame is set for
        // all three kinds.
        if (item->ItemType == eItemType::Dragon) {
            UIBuilder::ShowSprite(DragonImg.get(), Util::ToLowerInvariant(item->Icon()), false);
        } else if (item->ItemType == eItemType::Weapon && Gun) {
            Gun->gameObject()->SetActive(true);
            Gun->Set(itemID);
        } else {
            UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(item->Icon()), false);
        }
        UIBuilder::ShowSprite(Grade.get(), "ui_item_grade_" + Util::ToLowerInvariant(EnumName(item->ItemGrade)), false);
    } else if (Data->RewardManaDust() > 0) {
        // The coin pictures got their sprites in the template, so switching them on is enough;
        // only the name and the amount are written here.
        Util::SetActive(ItemCount.get(), true);
        Util::SetActive(ManaImg.get(), true);
        UIBuilder::SetText(ItemName.get(), STRING::Get("txt_manadust"));
        UIBuilder::SetText(ItemCount.get(), "x" + GameUtil::ConvertGroupNumber(Data->RewardManaDust()));
    } else if (Data->RewardGold() > 0) {
        Util::SetActive(ItemCount.get(), true);
        Util::SetActive(GoldImg.get(), true);
        UIBuilder::SetText(ItemName.get(), STRING::Get("txt_gold"));
        UIBuilder::SetText(ItemCount.get(), "x" + GameUtil::ConvertGroupNumber(Data->RewardGold()));
    }
}

// Shows at most one of the three states. A recorded completion wins and skips the counters;
// otherwise a count below the goal shows the progress, and a count at or above it shows the claim
// button. A goal of 0 with a count of 0 is therefore claimable at once.
void LayoutItemChallenge::UpdateItem() {
    Util::SetActive(Progress.get(), false);
    Util::SetActive(Reward.get(), false);
    Util::SetActive(Complete.get(), false);
    if (!Data) return;
    if (USER::IsCompleteChallenge(Data->ChallengeID())) {
        Util::SetActive(Complete.get(), true);
        return;
    }
    // When the window is opened for a character, that character's own counter decides; without a
    // valid character id the counter that takes no character is read.
    const std::string charID = ChallengeWin ? ChallengeWin->CharID() : std::string();
    const int count = CHAR_INFO::Valid(charID) ? USER::MissionCounter().GetCount(charID, Data->MissionType, Data->MissionValue())
                                               : USER::MissionCounter().GetCount(Data->MissionType, Data->MissionValue());
    const int goal = Data->MissionCount();
    if (count < goal) {
        Util::SetActive(Progress.get(), true);
        // With 3 of 12 done the bar fills to 0.25 and the text reads 3/12. The casts keep the
        // fraction, which integer division would cut to 0, and the goal test keeps a goal of 0 or
        // less out of the division.
        if (ProgressBar) ProgressBar->SetFillAmount(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0.0f);
        UIBuilder::SetText(ProgressText.get(), engine::Format("{0}/{1}", count, goal));
        return;
    }
    Util::SetActive(Reward.get(), true);
}

void LayoutItemChallenge::Finded() { Util::SetActive(Blink.get(), true); }

void LayoutItemChallenge::OnReward() {
    // Expects the mission to be fulfilled, as UpdateItem shows the button just then; the count is
    // not read again here. The completion test keeps a second tap from granting the rewards twice.
    if (!Data || USER::IsCompleteChallenge(Data->ChallengeID())) return;
    UIWindowUnlockItem::Cache();
    // Collects one entry for each thing granted below, in the order gold, mana dust, items,
    // character, for the reveal at the end. The four tests are independent, so one challenge can
    // grant several kinds.
    std::vector<UnlockData> rewards;
    if (Data->RewardGold() > 0) {
        USER::AddGold(Data->RewardGold(), true);
        rewards.push_back(UnlockData::CreateGold(Data->RewardGold()));
    }
    if (Data->RewardManaDust() > 0) {
        USER::AddManaDust(Data->RewardManaDust(), true);
        rewards.push_back(UnlockData::CreateMana(Data->RewardManaDust()));
    }
    const std::string itemID = Data->RewardItemID();
    if (ITEM_INFO::Valid(itemID)) {
        // Copies are added one by one because each reveal entry carries the result of its own
        // AddItem call: a count of 3 gives three calls and three entries, a count of 0 gives none.
        for (int i = 0; i < Data->RewardItemNum(); ++i) rewards.push_back(UnlockData::CreateItem(itemID, USER::AddItem(itemID, 1)));
    }
    const std::string charID = Data->RewardCharID();
    if (CHAR_INFO::Valid(charID)) {
        // The character is unlocked if the profile has an entry for it; the reveal lists it in
        // either case.
        if (UserChar* owned = USER::GetChar(charID)) owned->Unlock();
        rewards.push_back(UnlockData::CreateChar(charID));
    }
    // The id is recorded after the grants and before the save, so that one save holds both the
    // rewards and the completion. Saving in between could store one without the other.
    USER::Data().CompleteChallenges.push_back(Data->ChallengeID());
    USER::SAVE(true);
    // The reveal comes after the save and is optional: with no window manager, no such window or
    // no open data from Create, the rewards are still granted and just the display is skipped.
    auto* reveal = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowUnlockItem>() : nullptr;
    if (reveal) {
        if (auto open = UnlockOpenData::Create(std::move(rewards))) reveal->Show(std::move(*open));
    }
}

void LayoutItemChallenge::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemChallenge", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, kHeight});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.14f, 0.16f, 0.25f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemChallenge>();
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);
        // the found highlight glows around the cell
        cell->Blink = UIBuilder::AddImage(UIBuilder::Fill(root, "Blink", -5.0f, -5.0f, -5.0f, -5.0f), UIArt::Panel, FrontArt::kGold, true);
        cell->Blink->SetRaycastTarget(false);
        // The plate is added after the highlight and covers its middle, so only the 5 units by
        // which the highlight passes each edge stay visible: 790 by 134 behind a cell of 780 by
        // 124.
        UIBuilder::AddImage(UIBuilder::Fill(root, "Plate"), UIArt::Panel, engine::Color(0.14f, 0.16f, 0.25f, 1.0f), true)
            ->SetRaycastTarget(false);

        cell->Name = UIBuilder::AddLabel(UIBuilder::Rect(root, "Name", {0.0f, 1.0f}, {430.0f, 44.0f}, {20.0f, -12.0f}), 28, FrontArt::kGold,
                                         engine::TextAnchor::MiddleLeft);
        cell->Name->SetBestFit(true, 14, 28);
        cell->Desc = UIBuilder::AddLabel(UIBuilder::Rect(root, "Desc", {0.0f, 1.0f}, {430.0f, 56.0f}, {20.0f, -58.0f}), 22, light,
                                         engine::TextAnchor::UpperLeft);
        cell->Desc->SetBestFit(true, 12, 22);

        // the reward's picture in its frame, its name under it
        engine::RectTransform* box = UIBuilder::Rect(root, "RewardBox", {0.0f, 0.5f}, {96.0f, 96.0f}, {470.0f, 8.0f});
        UIBuilder::AddImage(box, UIArt::Panel, engine::Color(0.08f, 0.09f, 0.14f, 1.0f), true)->SetRaycastTarget(false);
        engine::GameObject& boxNode = *box->gameObject();
        cell->Grade = UIBuilder::AddImage(UIBuilder::Fill(boxNode, "Grade", 2.0f, 2.0f, 2.0f, 2.0f), UIArt::Panel, engine::Color::white(), true);
        // The holder is made after the grade frame and before the pictures, so a character preview
        // created in it later is drawn over the frame.
        cell->Body = UIBuilder::Rect(boxNode, "Body", {0.5f, 0.5f}, {kPreviewSize, kPreviewSize});
        // Member pointers let one loop build four alike images and store each in its own field; a
        // new picture needs a pair here and a place in the hiding list of UpdateRewardView.
        for (auto [field, name] : {std::pair{&LayoutItemChallenge::DragonImg, "DragonImg"}, {&LayoutItemChallenge::ItemImg, "ItemImg"},
                                   {&LayoutItemChallenge::GoldImg, "GoldImg"}, {&LayoutItemChallenge::ManaImg, "ManaImg"}}) {
            engine::Image* image =
                UIBuilder::AddImage(UIBuilder::Rect(boxNode, name, {0.5f, 0.5f}, {76.0f, 76.0f}), UIArt::Square, engine::Color::white(), false);
            image->SetPreserveAspect(true);
            (cell->*field) = image;
        }
        // the currencies sit higher, their amount on a strip along the frame's foot
        for (engine::Image* coin : {cell->GoldImg.get(), cell->ManaImg.get()}) {
            auto* at = coin->GetComponent<engine::RectTransform>();
            at->SetSizeDelta({58.0f, 58.0f});
            at->SetAnchoredPosition({0.0f, 10.0f});
        }
        // These sprites do not depend on the challenge, so they are set once here and
        // UpdateRewardView just toggles the images.
        UIBuilder::ShowSprite(cell->GoldImg.get(), "ICON_CURRENCY_GOLD", false);
        UIBuilder::ShowSprite(cell->ManaImg.get(), "ICON_CURRENCY_MANADUST", false);
        cell->Gun = GunIcon::Create(box->transform(), 88.0f, 60.0f);
        for (engine::Component* part : {static_cast<engine::Component*>(cell->Grade.get()),
                                        static_cast<engine::Component*>(cell->DragonImg.get()),
                                        static_cast<engine::Component*>(cell->ItemImg.get()),
                                        static_cast<engine::Component*>(cell->GoldImg.get()),
                                        static_cast<engine::Component*>(cell->ManaImg.get())}) {
            static_cast<engine::Image*>(part)->SetRaycastTarget(false);
        }
        cell->ItemCount = UIBuilder::AddLabel(UIBuilder::Rect(boxNode, "ItemCount", {0.5f, 0.0f}, {90.0f, 26.0f}, {0.0f, 3.0f}), 20,
                                              engine::Color::white(), engine::TextAnchor::MiddleCenter);
        cell->ItemCount->SetBestFit(true, 12, 20);
        cell->ItemName = UIBuilder::AddLabel(UIBuilder::Rect(root, "ItemName", {0.0f, 0.0f}, {180.0f, 28.0f}, {428.0f, 0.0f}), 18, light,
                                             engine::TextAnchor::MiddleCenter);
        cell->ItemName->SetBestFit(true, 10, 18);

        // the state: the progress, the claim button, or the claimed mark
        cell->Progress = UIBuilder::Rect(root, "Progress", {1.0f, 0.5f}, {170.0f, 60.0f}, {-16.0f, 0.0f});
        engine::GameObject& progress = *cell->Progress->gameObject();
        UIBuilder::AddImage(UIBuilder::Rect(progress, "Back", {0.5f, 0.0f}, {170.0f, 22.0f}), UIArt::Panel,
                            engine::Color(0.06f, 0.07f, 0.11f, 1.0f), true);
        // The bar is 164 wide on a back of 170, which leaves a rim of 3 units at either side.
        cell->ProgressBar = UIBuilder::AddImage(UIBuilder::Rect(progress, "ProgressBar", {0.5f, 0.0f}, {164.0f, 16.0f}, {0.0f, 3.0f}),
                                                UIArt::Square, engine::Color(0.37f, 0.83f, 0.35f, 1.0f), false);
        // The filled type makes the fill amount from UpdateItem cut the bar; with a plain image
        // type the strip would be drawn whole at any progress.
        cell->ProgressBar->SetType(engine::Image::Type::Filled);
        cell->ProgressBar->SetFillMethod(engine::Image::FillMethod::Horizontal);
        cell->ProgressText = UIBuilder::AddLabel(UIBuilder::Rect(progress, "ProgressText", {0.5f, 1.0f}, {170.0f, 34.0f}), 24, light,
                                                 engine::TextAnchor::MiddleCenter);
        engine::Button* claim = UIBuilder::AddButton(root, "Reward", {1.0f, 0.5f}, {170.0f, 64.0f}, {-16.0f, 0.0f}, FrontArt::kGreen);
        texts->Add(UIBuilder::ButtonLabel(claim), "txt_challenge_claim");
        claim->SetOnClick([cell] { cell->OnReward(); });
        // The button's own rect serves as the claim state, so hiding the state also takes the
        // button away from taps.
        cell->Reward = claim->GetComponent<engine::RectTransform>();
        cell->Complete = UIBuilder::Rect(root, "Complete", {1.0f, 0.5f}, {170.0f, 64.0f}, {-16.0f, 0.0f});
        UIBuilder::AddImage(cell->Complete.get(), UIArt::Panel, engine::Color(0.3f, 0.32f, 0.4f, 1.0f), true)->SetRaycastTarget(false);
        texts->Add(UIBuilder::AddLabel(UIBuilder::Fill(*cell->Complete->gameObject(), "Label", 6.0f, 0.0f, 6.0f, 0.0f), 24, light,
                                       engine::TextAnchor::MiddleCenter),
                   "txt_challenge_completed");
        // The states and the highlight start hidden. The reward pictures are left active, and
        // UpdateRewardView hides them when Init runs.
        for (engine::Component* part : {static_cast<engine::Component*>(cell->Blink.get()), static_cast<engine::Component*>(cell->Progress.get()),
                                        static_cast<engine::Component*>(cell->Reward.get()), static_cast<engine::Component*>(cell->Complete.get())}) {
            part->gameObject()->SetActive(false);
        }
    });
}
