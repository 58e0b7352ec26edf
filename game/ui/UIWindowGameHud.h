#pragma once
// UIWindowGameHud: the battle's gold and mana bar with the pause button. UpdateHud (the
// profile's display refresh, after every gold or mana-dust change that asks for one) writes
// both amounts with thousands separators while the bar exists.

#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class Label;
}

class UIWindowGameHud : public UIWindow {
public:
    engine::Ref<engine::Label> Gold;
    engine::Ref<engine::Label> Mana;
    static inline engine::Ref<UIWindowGameHud> Inst;

    // Registers the window's template under "UI/Windows/UIWindowGameHud".
    static void RegisterTemplate();
    static bool Valid() { return static_cast<bool>(Inst); }
    static void UpdateHud();
    void OnPause();

    void Init() override;
    void Show() override;
};
