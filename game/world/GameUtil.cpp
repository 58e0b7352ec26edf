#include "world/GameUtil.h"

#include "core/STRING.h"
#include "data/CHAR_INFO.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "profile/AdsHelper.h"
#include "profile/USER.h"
#include "profile/UnlockOpenData.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/UIWindowManager.h"

namespace {

const engine::RegisteredReset resetWaitShop([] {
    GameUtil::IsWaitShop = false;
    SHOP_INFO::BuyCallback = nullptr;
});

UIWindowShopConfirm* ConfirmWindow() {
    return UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowShopConfirm>() : nullptr;
}

}  // namespace

bool GameUtil::IsWaitShop = false;

void GameUtil::ShowRewardAds(std::function<void(bool)> callback) {
    if (USER::HasRemoveAds()) {
        if (callback) callback(true);
        return;
    }
    AdsHelper::ShowReward(std::move(callback));
}

void GameUtil::BuyShop(const ShopInfo* data, std::function<void(bool)> callback) {
    auto answer = [&callback](bool result) {
        if (callback) callback(result);
    };
    if (!data) return answer(false);
    if (SHOP_INFO::ConfirmLimit(data)) {
        if (data->LimitedType == eLimitedType::Daily) {
            ShowNotice(STRING::Get(data->PriceType == ePriceType::AD ? "txt_limit_daily_free" : "txt_limit_daily"));
        }
        return answer(false);
    }
    const std::string id = data->ProductID();
    switch (data->PriceType) {
        case ePriceType::Gold: {
            const int price = data->PriceValue();
            if (USER::Data().GetGold() < price) {
                ShowNotice(STRING::Get("txt_not_enough_gold"));
                return answer(false);
            }
            UIWindowShopConfirm* confirm = ConfirmWindow();
            if (!confirm) return answer(false);
            confirm->ShowShopMsg(*data, [id, price, callback](bool yes) {
                if (yes) {
                    USER::AddGold(-price, true);
                    SHOP_INFO::OnPurchaser(id);
                }
                if (callback) callback(yes);
            });
            return;
        }
        case ePriceType::Mana: return;
        case ePriceType::Cash: {
            SetWaitShop(true);
            UIWindowShopConfirm* confirm = ConfirmWindow();
            if (!confirm) {
                SetWaitShop(false);
                return answer(false);
            }
            confirm->ShowShopMsg(*data, [id, callback](bool yes) {
                if (yes) {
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
                if (earned) SHOP_INFO::OnPurchaser(id);
                if (callback) callback(earned);
            });
            return;
    }
}

void GameUtil::BuyChar(const std::string& charID, std::function<void(bool)> callback) {
    const CharInfo* row = CHAR_INFO::Get(charID);
    if (!row) return;
    const eUnlockCostType type = row->UnlockCostType;
    const int value = row->UnlockCostValue();
    if (!IsEnoughCost(type, value)) return;
    UIWindowShopConfirm* confirm = ConfirmWindow();
    if (!confirm) {
        if (callback) callback(false);
        return;
    }
    confirm->ShowCharMsg(charID, [charID, type, value, callback](bool yes) {
        if (!yes) return;
        UIWindowUnlockItem* reveal = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowUnlockItem>() : nullptr;
        if (reveal) reveal->Cache();
        if (UserChar* character = USER::GetChar(charID)) character->Unlock();
        PayCost(type, value);
        USER::SAVE(true);
        if (reveal) {
            if (auto open = UnlockOpenData::Create(UnlockData::CreateChar(charID))) reveal->Play(std::move(*open));
        }
        if (callback) callback(true);
    });
}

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

void GameUtil::PayCost(eUnlockCostType type, int value) {
    switch (type) {
        case eUnlockCostType::Mana: USER::AddManaDust(-value, true); break;
        case eUnlockCostType::Gold: USER::AddGold(-value, true); break;
        default: break;
    }
}

void GameUtil::SetWaitShop(bool value) {
    if (IsWaitShop == value) return;
    IsWaitShop = value;
}

bool GameUtil::IsLobbyShowing() { return engine::SceneManager::GetActiveScene().name() == "Lobby"; }

void GameUtil::ShowNotice(const std::string& text) { engine::Log::Debug("notice: " + text); }

void GameUtil::ShowMessage(const std::string& text) { engine::Log::Debug("message: " + text); }

int GameUtil::CalSortingOrder(const engine::Vector3& groundPos) {
    float u = 2.0f * groundPos.x;
    float v = -1000.0f * groundPos.y;
    return engine::Mathf::RoundToInt(u) + engine::Mathf::RoundToInt(v);
}
