/*
 * Joins the game's services into single calls: buying shop goods and characters, converting
 * between enumerations, formatting numbers, dividing rectangles, loading textures, and building
 * monsters and skeleton rigs. Purchases priced in gold, mana or cash go through the shared confirm
 * window and finish later, in a callback; a cash purchase also raises IsWaitShop, which the
 * visible lobby windows are told about. Text lookups give no value for an unknown enum value, and
 * the builders give null when they fail, so callers must test both. A monster is made by its
 * class, then set up, then given its behaviour, in that order.
 */
#include "world/GameUtil.h"

#include "characters/BaseChar.h"
#include "characters/CharManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "core/STRING.h"
#include "core/UtilRandom.h"
#include "core/EnumUtil.h"
#include "data/CHAR_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "core/ExtensionObjects.h"
#include "core/ExtensionSkeleton.h"
#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "profile/AdsHelper.h"
#include "profile/USER.h"
#include "profile/UnlockOpenData.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowNotice.h"
#include "world/MobBuilders.h"
#include "world/PlayData.h"

namespace {

// Both are statics, so they outlive scenes and windows. The reset writes the flag directly instead
// of calling SetWaitShop, so it touches no window.
const engine::RegisteredReset resetWaitShop([] {
    GameUtil::IsWaitShop = false;
    SHOP_INFO::BuyCallback = nullptr;
});

// Null without a window manager; callers must treat that as a refusal, since nobody can be asked.
UIWindowShopConfirm* ConfirmWindow() {
    return UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowShopConfirm>() : nullptr;
}

}  // namespace

bool GameUtil::IsWaitShop = false;

void GameUtil::ShowRewardAds(std::function<void(bool)> callback) {
    // With ads removed the reward is given at once: the callback runs before this function
    // returns, so a caller must be ready for an answer inside the call.
    if (USER::HasRemoveAds()) {
        if (callback) callback(true);
        return;
    }
    AdsHelper::ShowReward(std::move(callback));
}

// Checks the purchase limit first, then branches by price type. Refusals are answered inside the
// call with false. Gold, mana and cash wait for the player's yes or no, and an ad purchase waits
// for the result of ShowRewardAds.
void GameUtil::BuyShop(const ShopInfo* data, std::function<void(bool)> callback) {
    // Captures the callback by reference, so it may only be used before this function returns. The
    // lambdas that run later take their own copy.
    auto answer = [&callback](bool result) {
        if (callback) callback(result);
    };
    if (!data) return answer(false);
    if (SHOP_INFO::ConfirmLimit(data)) {
        // A daily limit is explained to the player, with its own text for ad offers; another kind
        // of limit is refused without a notice.
        if (data->LimitedType == eLimitedType::Daily) {
            ShowNotice(STRING::Get(data->PriceType == ePriceType::AD ? "txt_limit_daily_free" : "txt_limit_daily"));
        }
        return answer(false);
    }
    // Copied out of the row because the lambdas below run after this call and carry the id, not
    // the data pointer.
    const std::string id = data->ProductID();
    switch (data->PriceType) {
        case ePriceType::Gold:
        case ePriceType::Mana: {
            // mana dust buys as gold does: checked, confirmed, paid, granted, refunded when nothing came
            const bool gold = data->PriceType == ePriceType::Gold;
            const int price = data->PriceValue();
            // Takes a signed amount: negative pays, positive refunds. It captures gold by value so
            // that the confirm lambda can carry a copy of it and still charge the right currency.
            const auto pay = [gold](int amount) {
                if (gold) {
                    USER::AddGold(amount, true);
                } else {
                    USER::AddManaDust(amount, true);
                }
            };
            // The exact price is enough: 500 gold buys an item at 500, while 499 shows the notice
            // and answers false.
            if ((gold ? USER::Data().GetGold() : USER::Data().GetMana()) < price) {
                ShowNotice(STRING::Get(gold ? "txt_not_enough_gold" : "txt_not_enough_manadust"));
                return answer(false);
            }
            UIWindowShopConfirm* confirm = ConfirmWindow();
            if (!confirm) return answer(false);
            // With a price of 500, a yes takes 500 and then tries the grant. If that fails, 500
            // goes back and the callback gets false. A no moves no money and also gives false.
            confirm->ShowShopMsg(*data, [id, price, pay, callback](bool yes) {
                bool bought = false;
                if (yes) {
                    pay(-price);
                    bought = SHOP_INFO::OnPurchaser(id);
                    if (!bought) pay(price);  // nothing was granted: nothing is paid
                }
                if (callback) callback(bought);
            });
            return;
        }
        case ePriceType::Cash: {
            UIWindowShopConfirm* confirm = ConfirmWindow();
            // a purchase already waiting for its answer keeps its waiting state
            if (confirm && confirm->IsAsking()) return answer(false);
            SetWaitShop(true);
            if (!confirm) {
                SetWaitShop(false);
                return answer(false);
            }
            // The waiting flag is already up while the question is open. A no lowers it here; a
            // yes leaves it raised when this lambda ends.
            confirm->ShowShopMsg(*data, [id, callback](bool yes) {
                if (yes) {
                    // Stored before the purchase starts, so that an answer arriving during
                    // OnPurchaser already finds its callback.
                    SHOP_INFO::BuyCallback = callback;
                    SHOP_INFO::OnPurchaser(id);
                } else {
                    SetWaitShop(false);
                    if (callback) callback(false);
                }
            });
            return;
        }
        case ePriceType::AD:
            ShowRewardAds([id, callback](bool earned) {
                // The && keeps OnPurchaser from running when the ad was not earned, so an ad that
                // was broken off grants nothing. This path asks no confirmation.
                const bool bought = earned && SHOP_INFO::OnPurchaser(id);
                if (callback) callback(bought);
            });
            return;
    }
}

// The callback gets true after a confirmed purchase has been paid and saved. An unknown id, a cost
// the player can't meet and a no all end without a callback, so a caller must not wait for one.
void GameUtil::BuyChar(const std::string& charID, std::function<void(bool)> callback) {
    const CharInfo* row = CHAR_INFO::Get(charID);
    if (!row) return;
    // Type and value are read once and carried into the lambda, so the amount checked here is the
    // amount paid after the yes.
    const eUnlockCostType type = row->UnlockCostType;
    const int value = row->UnlockCostValue();
    if (!IsEnoughCost(type, value)) return;
    UIWindowShopConfirm* confirm = ConfirmWindow();
    // a question already open answers this second request false: its "no" below is silent
    if (!confirm || confirm->IsAsking()) {
        if (callback) callback(false);
        return;
    }
    confirm->ShowCharMsg(charID, [charID, type, value, callback](bool yes) {
        if (!yes) return;
        UIWindowUnlockItem* reveal = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowUnlockItem>() : nullptr;
        UIWindowUnlockItem::Cache();
        if (UserChar* character = USER::GetChar(charID)) character->Unlock();
        PayCost(type, value);
        // Saved after both the unlock and the payment, so that one save holds both changes. Saving
        // between them could store one without the other.
        USER::SAVE(true);
        if (reveal) {
            // Create may give nothing, hence the test before the dereference; the purchase still
            // counts and the callback still gets true.
            if (auto open = UnlockOpenData::Create(UnlockData::CreateChar(charID))) reveal->Show(std::move(*open));
        }
        if (callback) callback(true);
    });
}

// Not a pure test: when the balance is too low it also shows the player a notice, so call it only
// on a real attempt to buy. A balance equal to the value passes. Types other than Mana and Gold
// pass without a check.
bool GameUtil::IsEnoughCost(eUnlockCostType type, int value) {
    switch (type) {
        case eUnlockCostType::Mana:
            if (USER::Data().GetMana() >= value) return true;
            ShowNotice(STRING::Get("txt_not_enough_manadust"));
            return false;
        case eUnlockCostType::Gold:
            if (USER::Data().GetGold() >= value) return true;
            ShowNotice(STRING::Get("txt_not_enough_gold"));
            return false;
        default: return true;
    }
}

// Takes the amount without looking at the balance, so IsEnoughCost has to come first. A new
// currency needs a case in both switches, or it would pass the check and cost nothing.
void GameUtil::PayCost(eUnlockCostType type, int value) {
    switch (type) {
        case eUnlockCostType::Mana: USER::AddManaDust(-value, true); break;
        case eUnlockCostType::Gold: USER::AddGold(-value, true); break;
        default: break;
    }
}

namespace {

// Refreshes one window type, and only if such a window is found and showing. Callers name the
// type, as no argument could tell it.
template <class TWindow>
void UpdateWaitOf() {
    TWindow* window = UIWindowManager::FindMade<TWindow>();
    if (window && window->IsShow()) window->UpdateWait();
}

}  // namespace

void GameUtil::SetWaitShop(bool value) {
    // Repeating the present value does nothing, so the windows are refreshed on a real change and
    // not on every call.
    if (IsWaitShop == value) return;
    // Stored before the windows are told, so that a window reading the flag in UpdateWait sees the
    // new value. Outside the lobby this is the whole effect.
    IsWaitShop = value;
    if (!IsLobbyShowing()) return;
    // a window hidden now (under a popup) takes the state when it shows again
    UpdateWaitOf<UIWindowShop>();
    UpdateWaitOf<UIWindowCharacter>();
    UpdateWaitOf<UIWindowCharacterSkin>();
    UpdateWaitOf<UIWindowLobbyMain>();
}

bool GameUtil::IsLobbyShowing() {
    // The scene name alone is not enough: a run in progress also makes this false. The name is
    // tested first, so PlayData is not asked for in other scenes.
    return engine::SceneManager::GetActiveScene().name() == "Lobby" && !PlayData::Inst()->IsPlaying;
}

void GameUtil::ShowNotice(const std::string& text) { NOTICE::Show(text); }

void GameUtil::ShowMessage(const std::string& text) { MESSAGE::Show(eMessageType::OK, text); }

// ---- conversions and classifications ----

eOptionType GameUtil::ConvertMastery(eWeaponType type) {
    // Five gun types have a mastery option; other weapon types give None, which callers must
    // handle.
    switch (type) {
        case eWeaponType::SMG: return eOptionType::SMGMastery;
        case eWeaponType::AR: return eOptionType::ARMastery;
        case eWeaponType::SR: return eOptionType::SRMastery;
        case eWeaponType::MG: return eOptionType::MGMastery;
        case eWeaponType::SG: return eOptionType::SGMastery;
        default: return eOptionType::None;
    }
}

// The inverse of ConvertWeapon: SMG gives Medic and Medic gives SMG back. Change both switches
// together, or a round trip ends at another weapon.
eCharClassType GameUtil::ConvertClass(eWeaponType type) {
    switch (type) {
        case eWeaponType::SMG: return eCharClassType::Medic;
        case eWeaponType::AR: return eCharClassType::Assault;
        case eWeaponType::SR: return eCharClassType::Sniper;
        case eWeaponType::MG: return eCharClassType::Heavy;
        case eWeaponType::SG: return eCharClassType::Scout;
        default: return eCharClassType::None;
    }
}

eWeaponType GameUtil::ConvertWeapon(eCharClassType type) {
    switch (type) {
        case eCharClassType::Medic: return eWeaponType::SMG;
        case eCharClassType::Assault: return eWeaponType::AR;
        case eCharClassType::Heavy: return eWeaponType::MG;
        case eCharClassType::Sniper: return eWeaponType::SR;
        case eCharClassType::Scout: return eWeaponType::SG;
        default: return eWeaponType::None;
    }
}

bool GameUtil::IsMob(eMonsterType type) {
    // This list and the one in IsObj share no type. A type in neither gets false from both, so a
    // false here does not mean the monster is an object.
    return type == eMonsterType::Nomal || type == eMonsterType::Elite || type == eMonsterType::Boss;
}

bool GameUtil::IsObj(eMonsterType type) {
    return type == eMonsterType::Object || type == eMonsterType::Box_Good || type == eMonsterType::Box_SP;
}

bool GameUtil::IsHead(eSlotType type) {
    // Relies on the declaration order of eSlotType: whatever stands from Helmet to R_Ear, both
    // included, counts as head. A slot inserted between them joins the group without a change
    // here.
    return static_cast<int>(type) >= static_cast<int>(eSlotType::Helmet) &&
           static_cast<int>(type) <= static_cast<int>(eSlotType::R_Ear);
}

// ---- display texts ----

namespace {

// A null key is how the key functions below say that a value has no text. It becomes an empty
// optional here and never reaches the text lookup.
std::optional<std::string> Localised(const char* key) {
    if (key == nullptr) return std::nullopt;
    return STRING::Get(key);
}

// Gives null for a value outside the five grades, so the text is absent, whereas
// GameColor::GetGrade falls back to the Normal colour.
const char* GradeKey(eItemGrade grade) {
    switch (grade) {
        case eItemGrade::Normal: return "TXT_GRADE_NORMAL";
        case eItemGrade::Special: return "TXT_GRADE_SPECIAL";
        case eItemGrade::Rare: return "TXT_GRADE_RARE";
        case eItemGrade::Epic: return "TXT_GRADE_EPIC";
        case eItemGrade::Legendary: return "TXT_GRADE_LEGENDARY";
        default: return nullptr;
    }
}

const char* SubTypeKey(eItemSubType type) {
    switch (type) {
        case eItemSubType::AR: return "TXT_WEAPONTYPE_AR";
        case eItemSubType::SMG: return "TXT_WEAPONTYPE_SMG";
        case eItemSubType::SR: return "TXT_WEAPONTYPE_SR";
        case eItemSubType::MG: return "TXT_WEAPONTYPE_MG";
        case eItemSubType::SG: return "TXT_WEAPONTYPE_SG";
        // Helmet and body types with the same suffix fall through to one key, so the displayed
        // text does not tell the two apart.
        case eItemSubType::Helmet:
        case eItemSubType::Body: return "TXT_BODYTYPE_COMMON";
        case eItemSubType::Helmet_AR:
        case eItemSubType::Body_AR: return "TXT_BODYTYPE_AR";
        case eItemSubType::Helmet_SMG:
        case eItemSubType::Body_SMG: return "TXT_BODYTYPE_SMG";
        case eItemSubType::Helmet_SR:
        case eItemSubType::Body_SR: return "TXT_BODYTYPE_SR";
        case eItemSubType::Helmet_MG:
        case eItemSubType::Body_MG: return "TXT_BODYTYPE_MG";
        case eItemSubType::Helmet_SG:
        case eItemSubType::Body_SG: return "TXT_BODYTYPE_SG";
        case eItemSubType::RED: return "TXT_D_TYPE_RED";
        case eItemSubType::BLUE: return "TXT_D_TYPE_BLUE";
        case eItemSubType::GREEN: return "TXT_D_TYPE_GREEN";
        case eItemSubType::BLACK: return "TXT_D_TYPE_BLACK";
        case eItemSubType::WHITE: return "TXT_D_TYPE_WHITE";
        case eItemSubType::UNDEAD: return "TXT_D_TYPE_UNDEAD";
        case eItemSubType::MECA: return "TXT_D_TYPE_MECA";
        case eItemSubType::Pet: return "TXT_PET_TYPE";
        default: return nullptr;
    }
}

// Text key and sprite name of each award tier, in tier order.
struct CreatorButtonNames {
    const char* text;
    const char* sprite;
};
// Indexed by the value of eCreatorButton, which starts at Newbie = 0. A new tier needs its row at
// the same position here, or later tiers show their neighbour's text and sprite.
constexpr CreatorButtonNames kCreatorButtons[] = {
    {"TXT_TROPHY_NEWBIE", "UI_RESULT_TROPHY_NEWBIE"},     {"TXT_TROPHY_SLIVER", "UI_RESULT_TROPHY_SLIVER"},
    {"TXT_TROPHY_GOLD", "UI_RESULT_TROPHY_GOLD"},         {"TXT_TROPHY_DIAMOND", "UI_RESULT_TROPHY_DIAMOND"},
    {"TXT_TROPHY_PLATINUM", "UI_RESULT_TROPHY_PLATINUM"}, {"TXT_TROPHY_RED", "UI_RESULT_TROPHY_RED"},
};

const CreatorButtonNames* CreatorButtonOf(eCreatorButton button) {
    const int i = static_cast<int>(button);
    // Turns away negative values and those past the table. The enum's Count is 6 and the table has
    // six rows, so Count gives null as well.
    if (i < 0 || i >= static_cast<int>(std::size(kCreatorButtons))) return nullptr;
    return &kCreatorButtons[i];
}

}  // namespace

std::optional<std::string> GameUtil::GetGradeText(eItemGrade grade) { return Localised(GradeKey(grade)); }

std::optional<std::string> GameUtil::GetItemSubTypeText(eItemSubType type) { return Localised(SubTypeKey(type)); }

// Goes through the item sub type, so the text keys of the weapons stand in one place, SubTypeKey.
std::optional<std::string> GameUtil::GetWeaponTypeText(eWeaponType type) {
    switch (type) {
        case eWeaponType::SMG: return GetItemSubTypeText(eItemSubType::SMG);
        case eWeaponType::AR: return GetItemSubTypeText(eItemSubType::AR);
        case eWeaponType::SR: return GetItemSubTypeText(eItemSubType::SR);
        case eWeaponType::MG: return GetItemSubTypeText(eItemSubType::MG);
        case eWeaponType::SG: return GetItemSubTypeText(eItemSubType::SG);
        default: return std::nullopt;
    }
}

std::optional<std::string> GameUtil::GetCreatorButtonText(eCreatorButton button) {
    const CreatorButtonNames* names = CreatorButtonOf(button);
    return names != nullptr ? Localised(names->text) : std::nullopt;
}

std::optional<std::string> GameUtil::GetCreatorButtonSprite(eCreatorButton button) {
    const CreatorButtonNames* names = CreatorButtonOf(button);
    if (names == nullptr) return std::nullopt;
    // Returns the sprite name as it stands in the table, without the localisation that the text
    // goes through.
    return std::string(names->sprite);
}

eCreatorButton GameUtil::GetCreatorButton(int viewer) {
    struct Tier {
        int min;
        int max;
        eCreatorButton button;
    };
    static constexpr Tier kTiers[] = {{0, 10000, eCreatorButton::Newbie},     {10000, 20000, eCreatorButton::Silver},
                                      {20000, 30000, eCreatorButton::Gold},     {30000, 45000, eCreatorButton::Diamond},
                                      {45000, 60000, eCreatorButton::Platinum}};
    // Neighbouring tiers share a bound, such as 10000, and the first match wins, so the order of
    // the rows matters. 25000 viewers give Gold; 70000 match no row and give Red.
    for (const Tier& tier : kTiers) {
        if (Util::Compare(viewer, tier.min, tier.max)) return tier.button;
    }
    return eCreatorButton::Red;
}

// The type decides how the raw number is read. Damage of 12 shows as 12, a mastery of 3 as "3 LV",
// and a ratio such as a Defense of 0.125 is multiplied by 100 and shows as 12.5%. A type without a
// case gets the default format.
std::string GameUtil::GetOptionValue(eOptionType type, float value) {
    switch (type) {
        case eOptionType::Damage:
        case eOptionType::Health:
        case eOptionType::Range:
        case eOptionType::MaxMagazine:
        case eOptionType::MaxGrenade:
        case eOptionType::Magazine: return engine::FormatValue(value, "0");
        case eOptionType::CritDefense: return engine::FormatValue(value);
        case eOptionType::ProjectileSpeed: return engine::FormatValue(value, "0.##");
        case eOptionType::ARMastery:
        case eOptionType::SMGMastery:
        case eOptionType::SRMastery:
        case eOptionType::MGMastery:
        case eOptionType::SGMastery: return engine::Format("{0:0} LV", value);
        case eOptionType::CharMobility: return engine::FormatValue(value, "F1");
        // Shows the reciprocal of the stored value: 0.25 becomes 4.0, so a smaller stored number
        // reads as a higher rate.
        case eOptionType::GunFireRate: return engine::FormatValue(1.0f / value, "F1");
        case eOptionType::Defense:
        case eOptionType::CritDamage:
        case eOptionType::Mobility:
        case eOptionType::StarQuality:
        case eOptionType::FireRate:
        case eOptionType::ReloadSpeed:
        case eOptionType::Control:
        case eOptionType::CritChance:
        case eOptionType::GrenadePower:
        case eOptionType::ResistStopping:
        case eOptionType::ResistKnockBack:
        case eOptionType::ResistKnockDown:
        case eOptionType::GoldDrop:
        case eOptionType::EXP:
        case eOptionType::FoodEffect:
        case eOptionType::FindGoodItem:
        case eOptionType::FindAmmoBox: return engine::Format("{0:0.##}%", value * 100.0f);
        default: return engine::FormatValue(value);
    }
}

std::string GameUtil::ConvertSymbolNumber(std::int64_t number) {
    const std::string text = std::to_string(number);
    if (text.size() < 4) return text;
    static constexpr const char* kUnits[] = {"K", "M", "B"};
    // The digit count picks the unit: 1500 has four digits and gives 1.5K, 12345678 has eight and
    // gives 12.3M. B is the largest unit, so 1234567890123 becomes 1234.6B.
    const int power = text.size() <= 6 ? 1 : text.size() <= 9 ? 2 : 3;
    float divisor = 1.0f;
    for (int i = 0; i < power; ++i) divisor *= 1000.0f;
    return engine::Format("{0:F1}{1}", static_cast<float>(number) / divisor, kUnits[power - 1]);
}

std::string GameUtil::ConvertGroupNumber(std::int64_t number) {
    std::string_view separator = ",";
    // The smallest digit count that gets separators. With 4, the number 1234 becomes 1,234.
    // Spanish and Russian raise it to 5, so 1234 stays whole and 12345 is the first size to be
    // split.
    std::size_t fromDigits = 4;
    switch (static_cast<eLanguage>(STRING::CurrentLanguage())) {
        case eLanguage::IDN:
        case eLanguage::DEU:
        case eLanguage::PRT: separator = "."; break;
        case eLanguage::ESP:
            separator = ".";
            fromDigits = 5;
            break;
        // A no-break space, so that a line break can't split the number. It takes two bytes in
        // UTF-8, which is why the separator is a string and not a single character.
        case eLanguage::FRC: separator = "\u00A0"; break;
        case eLanguage::RUS:
            separator = "\u00A0";
            fromDigits = 5;
            break;
        default: break;
    }
    // The smallest 64-bit value has no positive counterpart in the signed type, so negating it
    // there would overflow. Subtracting from zero in the unsigned type gives the right magnitude
    // for it too.
    const std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    std::string text = number < 0 ? "-" : "";
    text.reserve(text.size() + digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three. For 1234567 that is at 2 (six left) and at 5 (three left), giving 1,234,567. The
        // test i > 0 keeps 123456 from starting with one.
        if (i > 0 && left % 3 == 0 && digits.size() >= fromDigits) text += separator;
        text += digits[i];
    }
    return text;
}

std::vector<engine::Rect> GameUtil::DivideRect(const engine::Rect& rect, int x, int y) {
    std::vector<engine::Rect> cells;
    // Also guards the divisions below: a count of zero or less gives an empty list.
    if (x <= 0 || y <= 0) return cells;
    cells.reserve(static_cast<std::size_t>(x) * static_cast<std::size_t>(y));
    const float cw = rect.width / static_cast<float>(x);
    const float ch = rect.height / static_cast<float>(y);
    // Cells come row by row, x columns wide, and row 0 has the largest y. A 4 by 2 rectangle at
    // the origin, split 2 by 2, has cells of 2 by 1: cell 0 starts at (0, 1) and cell 3 at (2, 0).
    for (int i = 0; i < x * y; ++i) {
        const int c = i % x;
        const int r = i / x;
        // Starts at the centre of the rectangle, goes back half of the x - 1 column steps to the
        // centre of the first column, then forward c columns.
        const float cx = rect.xMin() + rect.width / 2.0f - cw / 2.0f * static_cast<float>(x - 1) + cw * static_cast<float>(c);
        const float cy = rect.yMin() + rect.height / 2.0f + ch / 2.0f * static_cast<float>(y - 1) - ch * static_cast<float>(r);
        cells.emplace_back(cx - cw / 2.0f, cy - ch / 2.0f, cw, ch);
    }
    return cells;
}

// ---- loose textures ----

std::string GameUtil::GetTexturePath() { return USER::Option().Spec == eSpec::Low ? "Textures/low" : "Textures"; }

engine::Texture2D* GameUtil::LoadTexture(const std::string& textureName) {
    return engine::Texture2D::Load(GetTexturePath() + "/" + textureName);
}

bool GameUtil::ExistsTexture(const std::string& textureName) {
    // Finds out by loading, not by looking for a file, and looks in the folder of the current
    // quality setting, so a texture that exists only in the other folder counts as absent.
    engine::Texture2D* texture = LoadTexture(textureName);
    if (texture == nullptr) return false;
    engine::Resources::UnloadAsset(texture);
    return true;
}


// ---- monsters ----

BaseChar* GameUtil::CreateMob(const std::string& mobID, int level, const engine::Vector3& pos, bool isUpdate) {
    const MonsterInfo* row = MONSTER_INFO::Get(mobID);
    if (!row) return nullptr;
    const CharSubInfo* sub = MONSTER_INFO::GetSub(row);
    // A monster without a sub row gets an empty class name, matches no branch below and ends in
    // the logged error with null.
    const std::string charClass = sub ? sub->CharClass() : std::string();
    BaseChar* c = nullptr;
    // The class name picks the factory. Enemies, pets and barriers are made by the row's AI value,
    // while ObjectChar and BoxChar use their class name as the template.
    if (charClass == "EnemyChar") {
        c = CharManager::CreateEnemy(row->MonterAI, pos);
    } else if (charClass == "PetChar") {
        c = CharManager::CreatePet(row->MonterAI, pos);
    } else if (charClass == "BarrierChar") {
        c = CharManager::CreateBarrier(row->MonterAI, pos);
    } else if (charClass == "ObjectChar" || charClass == "BoxChar") {
        c = CharManager::CreateFromTemplate(charClass, pos);
    } else {
        // The key holds the class and not the monster id, so many monsters with the same unknown
        // class don't fill the log.
        engine::Log::Once(engine::LogLevel::Error, "mob class:" + charClass,
                          "no character class " + charClass + " to make (monster " + mobID + ")");
        return nullptr;
    }
    if (!c) return nullptr;
    // A class with its own set-up uses that instead of the general one from the row; the two are
    // not combined.
    if (const MobBuilders::SetUp* setUp = MobBuilders::FindClass(charClass)) {
        (*setUp)(*c, *row, level);
    } else {
        MobBuilders::SetUpFromRow(*c, *row, level);
    }
    // Runs after the set-up, so a behaviour can build on or replace the values set there. An AI
    // without a registered behaviour keeps the set-up as it is.
    if (const MobBuilders::SetUp* behaviour = MobBuilders::FindBehaviour(EnumToString(row->MonterAI))) {
        (*behaviour)(*c, *row, level);
    }
    // Written last, so the caller's choice wins over whatever the set-up and behaviour steps left
    // there.
    c->IsUpdate = isUpdate;
    return c;
}

// ---- skeletons ----

namespace {

// Attaches first and then writes position, scale and rotation as local values, so they are
// relative to the new parent. One scale factor serves all three axes.
void Place(engine::Transform* t, engine::Transform* parent, const engine::Vector3& pos, float scale,
           const engine::Vector3& rot) {
    t->SetParent(parent, false);
    t->SetLocalPosition(pos);
    t->SetLocalScale({scale, scale, scale});
    // the callers give degrees, as the transform takes them
    t->SetLocalEulerAngles(rot);
}

engine::SkeletonAnimation* NewCopy(std::shared_ptr<const engine::SkeletonData> data, const std::string& name,
                                   engine::Transform* parent, const engine::Vector3& pos, float scale,
                                   const engine::Vector3& rot) {
    // Tested before the object is created, so missing or empty data gives null and leaves no bare
    // object in the scene.
    if (!data || data->empty()) return nullptr;
    engine::GameObject* copy = engine::GameObject::Create(name);
    Place(copy->transform(), parent, pos, scale, rot);
    auto* anim = copy->AddComponent<engine::SkeletonAnimation>();
    anim->Initialize(std::move(data));
    return anim;
}

}  // namespace

engine::SkeletonAnimation* GameUtil::LoadAnim(const std::string& animName, const std::string& scName,
                                              engine::Transform* parent, const engine::Vector3& pos, float scale,
                                              const engine::Vector3& rot) {
    // Data that could not be loaded arrives in NewCopy as null and comes back as a null copy,
    // hence the test below.
    engine::SkeletonAnimation* copy = NewCopy(engine::SkeletonDataAsset::Load(animName), animName, parent, pos, scale, rot);
    // an empty scName keeps the collection the rig names
    if (copy && !scName.empty()) copy->LoadCollection(scName);
    return copy;
}

engine::SkeletonAnimation* GameUtil::LoadAnim(const engine::Template* prefab, engine::Transform* parent,
                                              const engine::Vector3& pos, float scale, const engine::Vector3& rot) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    // The animation may sit on a child of the prefab, and the true argument includes inactive
    // ones.
    auto* anim = copy->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!anim) {
        // Without an animation the copy is of no use to the caller, who gets null and could not
        // find it to remove it, so it is destroyed here.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    Extension::RemoveUtilityBone(anim);
    // Places the root of the copy, not the object holding the animation. To move the whole rig
    // later, a caller must go to that root as well.
    Place(copy->transform(), parent, pos, scale, rot);
    return anim;
}

// Builds a second rig from the source's skeleton data and dresses it like the source, for display
// in the interface.
engine::SkeletonAnimation* GameUtil::LoadUIAnim(engine::SkeletonAnimation* source, engine::Transform* parent,
                                                const engine::Vector3& pos, float scale, const engine::Vector3& rot) {
    if (!source || !source->valid()) return nullptr;
    engine::SkeletonAnimation* copy =
        NewCopy(source->data(), source->gameObject()->name(), parent, pos, scale, rot);
    if (!copy) return nullptr;
    copy->SetCollection(source->collection());
    Extension::Copy(copy, source);
    // The mirroring comes after the copy from the source, which might otherwise overwrite it, and
    // before RefreshMesh, so that the refreshed mesh shows it.
    copy->skeleton().scaleX = -1.0f;
    copy->RefreshMesh();
    // the rig draws on its own object, which a UI camera must see too
    copy->gameObject()->SetLayer(ProjectLayers::kCharUILayer);
    Extension::SetChildLayer(copy->transform(), ProjectLayers::kCharUILayer);
    return copy;
}
