#include "screens/UIWindowShopConfirm.h"

void UIWindowShopConfirm::ShowShopMsg(const ShopInfo& data, Answer answer) {
    if (IsAsking()) {
        if (answer) answer(false);
        return;
    }
    shop_ = &data;
    charID_.clear();
    answer_ = std::move(answer);
    Show();
}

void UIWindowShopConfirm::ShowCharMsg(const std::string& charID, Answer answer) {
    if (IsAsking()) {
        if (answer) answer(false);
        return;
    }
    shop_ = nullptr;
    charID_ = charID;
    answer_ = std::move(answer);
    Show();
}

void UIWindowShopConfirm::OnYes() { Reply(true); }
void UIWindowShopConfirm::OnNo() { Reply(false); }

void UIWindowShopConfirm::Reply(bool yes) {
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    Close();
    if (answer) answer(yes);
}
