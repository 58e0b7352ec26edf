#pragma once
// UIPopupSpawnBoss: the boss's arrival banner, with the boss sound; its callback shows the
// boss's health bar.

#include "ui/UIPopupBanner.h"

class UIPopupSpawnBoss final : public UIPopupBanner {
public:
    static UIPopupSpawnBoss* Show(Callback_t callback);
    static void RegisterTemplate();
};
