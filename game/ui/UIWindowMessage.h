#pragma once
// UIWindowMessage: the modal message box. ShowMsg sets the title (the DefaultTitle text when
// none is given), the text, the box's height from the text, the buttons of the layout and
// the answer callback, then shows the box.
//
// Every shown box answers exactly once, after it has closed: OK from an OK button, Cancel from
// everything else that closes it (close button, Cancel buttons, the back key). Showing it
// again while open replaces text, buttons and callback; the replaced callback first gets
// its answer, Cancel.

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

enum class eMessageType { OKCancel = 0, OK, Cancel, Review, VersionUpdate, LinkShop, ShopBuy, YesNo };
enum class eMessageResultType { OK = 0, Cancel };

class UIWindowMessage final : public UIWindow {
public:
    using CallbackDelegate = std::function<void(eMessageResultType)>;

    // set on the template
    float ContentMin = 0.0f;  // added to the text's height
    float BgMin = 0.0f;
    float BgMax = 0.0f;
    std::string DefaultTitle;  // text key
    engine::Ref<engine::RectTransform> Bg;
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Content;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> OKBtn;
    engine::Ref<engine::Button> CancelBtn;
    engine::Ref<engine::Button> OKBtn2;
    engine::Ref<engine::Button> CancelBtn2;
    CallbackDelegate Callback;

    void ShowMsg(eMessageType type, const std::string& title, const std::string& text, CallbackDelegate callback);
    void SetTitle(const std::string& title);
    void UpdateBtn(eMessageType type);
    void OnOK();
    void Close() override;

    // Registers the window's template under "UI/Windows/UIWindowMessage".
    static void RegisterTemplate();

private:
    void Answer(eMessageResultType result);
    static void EnableBtn(engine::Button* button, const char* key);
};

// The message box from anywhere.
class MESSAGE {
public:
    static void Show(eMessageType type, const std::string& text, UIWindowMessage::CallbackDelegate callback = nullptr);
    static void Show(eMessageType type, const std::string& title, const std::string& text,
                     UIWindowMessage::CallbackDelegate callback);
    static bool IsShow();
    static void LinkShop() {}
};
