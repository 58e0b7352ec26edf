#pragma once
// The confirmation of a purchase: a shop row or a character, answered once by its yes or
// no button. One question at a time: a second one asked while the first is open is
// answered no at once, and the first stays.

#include <functional>
#include <string>

#include "data/records/ShopInfo.h"
#include "ui/UIWindow.h"

class UIWindowShopConfirm final : public UIWindow {
public:
    using Answer = std::function<void(bool)>;

    void ShowShopMsg(const ShopInfo& data, Answer answer);
    void ShowCharMsg(const std::string& charID, Answer answer);

    // the buttons: the answer goes out once, then the window closes
    void OnYes();
    void OnNo();

    // whether a question waits for its answer
    bool IsAsking() const { return static_cast<bool>(answer_); }
    const ShopInfo* ShopData() const { return shop_; }
    const std::string& CharID() const { return charID_; }

private:
    void Reply(bool yes);

    const ShopInfo* shop_ = nullptr;
    std::string charID_;
    Answer answer_;
};
