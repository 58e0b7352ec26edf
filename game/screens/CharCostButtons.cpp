/*
 * Chooses a character panel's button from the row's lock, the profile and the cost type, and fills
 * in its price. Show hides all six buttons first and then turns on at most one, so a cost type
 * with nothing to offer leaves none.
 */
#include "screens/CharCostButtons.h"

#include "core/UtilResources.h"
#include "data/CHALLENGE_INFO.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "profile/USER.h"
#include "ui/UIBuilder.h"
#include "world/GameUtil.h"

void CharCostButtons::HideAll() const {
    // A new button has to join this list, or it would stay visible from the character shown
    // before.
    for (engine::Component* button : {Play, Gold, Mana, Buy, BuyDiscount, ChallengeReward}) Util::SetActive(button, false);
}

bool CharCostButtons::Show(const std::string& charID, const CharInfo& row) const {
    HideAll();
    const UserChar* owned = USER::GetChar(charID);
    // A character without a profile record gives null here and is playable only if its row is not
    // locked.
    if (!row.IsLock || (owned && !owned->Locked)) {
        Util::SetActive(Play, true);
        return true;
    }
    if (row.UnlockCostType == eUnlockCostType::Gold) {
        Util::SetActive(Gold, true);
        UIBuilder::SetText(GoldText, GameUtil::ConvertGroupNumber(row.UnlockCostValue()));
    } else if (row.UnlockCostType == eUnlockCostType::Mana) {
        Util::SetActive(Mana, true);
        UIBuilder::SetText(ManaText, GameUtil::ConvertGroupNumber(row.UnlockCostValue()));
    } else if (row.UnlockCostType == eUnlockCostType::Cash) {
        if (const ShopInfo* shop = SHOP_INFO::GetByValue(charID)) {
            const std::string price = GameUtil::ConvertGroupNumber(shop->PriceValue());
            // OnSale is a fraction: 0.3 shows "30%". The price text is PriceValue in both
            // branches; no discount is worked out here.
            if (shop->OnSale > 0.0f) {
                Util::SetActive(BuyDiscount, true);
                UIBuilder::SetText(DiscountValue, engine::Format("{0}%", engine::Mathf::RoundToInt(shop->OnSale * 100.0f)));
                UIBuilder::SetText(BuyDiscountText, price);
            } else {
                Util::SetActive(Buy, true);
                UIBuilder::SetText(BuyText, price);
            }
        }
    } else if (CHALLENGE_INFO::Valid(row.UnlockChallengeID())) {
        Util::SetActive(ChallengeReward, true);
    }
    return false;
}
