#pragma once
// UIPopupBossHP: the boss's health bar with its name. It drops in from above when the boss
// arrives, follows the boss's health, rises away once the boss is gone and then brings the
// monster counter back when monsters remain.

#include "characters/BaseChar.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "ui/UIPopupBanner.h"

namespace engine {
class Image;
class Label;
}

class UIPopupBossHP final : public UIPopupBanner {
public:
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Image> Fill;
    // held by a pool handle: a boss given back to its pool reads as gone
    engine::PoolRef<BaseChar> Boss;

    // none for no boss
    static UIPopupBossHP* Show(BaseChar* boss);
    static void RegisterTemplate();

protected:
    void Update() override;
};
