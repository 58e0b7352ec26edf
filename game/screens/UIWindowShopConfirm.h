#pragma once
// The confirmation of a purchase: the picture, question and price of a shop row or a
// character, answered once by its OK or cancel button. One question at a time: a second one
// asked while the first is open is answered no at once, and the first stays. A store-priced
// row in Korean shows the terms-of-service line.

#include <functional>
#include <string>

#include "data/records/ShopInfo.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class UIMainChar;

class UIWindowShopConfirm final : public UIWindow {
public:
    using Answer = std::function<void(bool)>;
    static constexpr float kAvatarSize = 240.0f;
    static constexpr float kAvatarCamScale = 0.6f;
    static constexpr const char* kTermsUrl = "https://www.facebook.com/onairgame/terms";

    // set on the template (all may be absent)
    engine::Ref<engine::Image> ItemImg;
    engine::Ref<engine::RectTransform> AvatarNode;
    engine::Ref<engine::Label> Msg;
    engine::Ref<engine::RectTransform> Gold, Mana, Cash;
    engine::Ref<engine::Label> PriceGold, PriceMana, PriceCash;
    engine::Ref<engine::RectTransform> TermOfService;
    engine::Ref<UIMainChar> MainChar;

    void ShowShopMsg(const ShopInfo& data, Answer answer);
    void ShowCharMsg(const std::string& charID, Answer answer);

    // OK: the window closes, then the question is answered yes once
    void OnOK();
    // closing by any other way (the cancel button, the back key) answers a waiting question no
    void Close() override;
    // the terms line opens the terms of service in the browser
    void OnTermOfService();

    // whether a question waits for its answer
    bool IsAsking() const { return static_cast<bool>(answer_); }
    const ShopInfo* ShopData() const { return shop_; }
    const std::string& CharID() const { return charID_; }

    // Registers the window's template under "UI/Windows/UIWindowShopConfirm".
    static void RegisterTemplate();

private:
    void Reply(bool yes);
    // the product picture, or the avatar for a character id that names one
    void ShowPicture(const std::string& charID, const std::string& icon);
    void ShowPrice(engine::RectTransform* row, engine::Label* price, const std::string& text);

    const ShopInfo* shop_ = nullptr;
    std::string charID_;
    Answer answer_;
};
