#include "ui/ReloadDialog.h"

#include "characters/BaseChar.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/SPUseDialog.h"

ReloadDialog* ReloadDialog::Create(BaseChar* owner) {
    ReloadDialog* dialog = Take<ReloadDialog>("ReloadDialog");
    if (dialog) dialog->Set(owner);
    return dialog;
}

void ReloadDialog::Set(BaseChar* owner) { Bind(owner, owner ? owner->LocalTop : engine::Vector3::zero()); }

void ReloadDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("ReloadDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({84.0f, 20.0f});
        auto* dialog = root.AddComponent<ReloadDialog>();
        // the gauge sits a little over the head, clear of the helmet
        dialog->Gage = BuildBar(root, {72.0f, 8.0f}, {0.0f, 14.0f}, engine::Color(1.0f, 0.788f, 0.2f, 1.0f));
    });
    MainCharHooks& hooks = MainCharHooks::Get();
    hooks.LoadDialog = [](MainChar& c) {
        if (!c.ReloadDialog) c.ReloadDialog = Create(&c);
        if (!c.SPUseDialog) c.SPUseDialog = SPUseDialog::Create(&c);
    };
    hooks.ReleaseDialog = [](MainChar& c) {
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->RemovePooly();
        if (SPUseDialog* timer = c.SPUseDialog.get()) timer->RemovePooly();
        c.ReloadDialog.Reset();
        c.SPUseDialog.Reset();
    };
    hooks.PlayReloadGauge = [](MainChar& c, float time) {
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->PlayReload(time);
    };
    hooks.StopReloadGauge = [](MainChar& c) {
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->Stop();
    };
    hooks.PlaySPGauge = [](MainChar& c, const std::string& icon, float time) {
        if (SPUseDialog* timer = c.SPUseDialog.get()) timer->Play(icon, time, nullptr);
    };
}
