#include "ui/UIWindowGameHud.h"

#include "engine/base/Format.h"
#include "profile/USER.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

void UIWindowGameHud::Init() {
    UIWindow::Init();
    Inst = this;
}

void UIWindowGameHud::Show() {
    UIWindow::Show();
    UpdateHud();
}

void UIWindowGameHud::UpdateHud() {
    if (!Inst) return;
    const UserData& user = USER::Data();
    UIBuilder::SetText(Inst->Gold.get(), engine::Format("{0:N0}", user.GetGold()));
    UIBuilder::SetText(Inst->Mana.get(), engine::Format("{0:N0}", user.GetMana()));
}

void UIWindowGameHud::OnPause() { UIWindowManager::Show("UIWindowPause"); }
