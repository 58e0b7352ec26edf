#pragma once
// UIWindowLobbyHud: the lobby's gold and mana dust bar with the options button. The
// profile asks it to refresh after every change of either (UpdateHud, when Valid).

#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "ui/UIWindow.h"

class UIWindowLobbyHud final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::Label> Gold;
    engine::Ref<engine::Label> Mana;

    static inline engine::Ref<UIWindowLobbyHud> Inst;
    static bool Valid() { return static_cast<bool>(Inst); }

    void Init() override;
    void Show() override;
    static void UpdateHud();
    void OnOption();

    // Registers the window's template under "UI/Windows/UIWindowLobbyHud".
    static void RegisterTemplate();
};
