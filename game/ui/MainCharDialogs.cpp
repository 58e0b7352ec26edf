/*
 * Fills the character's hooks with functions that make, drive and give back its dialogs.
 * LoadDialog has to come first, as the gauge hooks do nothing while their dialog is absent, and
 * ReleaseDialog undoes it, listener included.
 */
#include "ui/MainCharDialogs.h"

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "ui/LvUpDialog.h"
#include "ui/ReloadDialog.h"
#include "ui/SPUseDialog.h"
#include "world/PlayDataHooks.h"

namespace MainCharDialogs {

void Install() {
    MainCharHooks& hooks = MainCharHooks::Get();
    hooks.LoadDialog = [](MainChar& c) {
        // A dialog still held is kept, so a repeated load takes no second one from the pool.
        if (!c.ReloadDialog) c.ReloadDialog = ReloadDialog::Create(&c);
        if (!c.SPUseDialog) c.SPUseDialog = SPUseDialog::Create(&c);
        // one listener a life: the character's next life adds its own
        PlayDataHooks::LevelUp.Remove(c.LvUpListener);
        // The listener holds c by reference, so it must be removed before c is destroyed;
        // ReleaseDialog does that.
        c.LvUpListener = PlayDataHooks::LevelUp.Add(&c, [&c](int, int newLevel) {
            LvUpDialog::Create(&c, newLevel, 1.0f);
            if (BaseChar* dragon = CharManager::MainDragonInst()) LvUpDialog::Create(dragon, newLevel, 0.5f);
        });
    };
    hooks.ReleaseDialog = [](MainChar& c) {
        // Given back before the references are reset, since they are the way to reach the dialogs.
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->RemovePooly();
        if (SPUseDialog* timer = c.SPUseDialog.get()) timer->RemovePooly();
        c.ReloadDialog.Reset();
        c.SPUseDialog.Reset();
        PlayDataHooks::LevelUp.Remove(c.LvUpListener);
        c.LvUpListener = {};
    };
    hooks.PlayReloadGauge = [](MainChar& c, float time) {
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->PlayReload(time);
    };
    hooks.StopReloadGauge = [](MainChar& c) {
        if (ReloadDialog* gauge = c.ReloadDialog.get()) gauge->Stop();
    };
    hooks.PlaySPGauge = [](MainChar& c, const std::string& icon, float time) {
        // No callback: the timer just hides when it runs out.
        if (SPUseDialog* timer = c.SPUseDialog.get()) timer->Play(icon, time, nullptr);
    };
}

}  // namespace MainCharDialogs
