#pragma once
// SPUseDialog: the special item's timer at the player character's feet: the item's small
// icon beside a gauge that empties over the item's time. When the time runs out it hides and
// calls back once; Stop hides it without the call. Made once with the character.

#include <functional>
#include <string>

#include "ui/GaugeDialog.h"

class BaseChar;

class SPUseDialog final : public GaugeDialog {
public:
    SPUseDialog() : GaugeDialog(false) {}

    engine::Ref<engine::Image> Icon;
    std::function<void()> Callback;

    // a hidden timer at the owner's feet; none without the dialog layer or a pool
    static SPUseDialog* Create(BaseChar* owner);
    void Set(BaseChar* owner);
    // counts time down under the item's small icon ("<icon>_M"); callback at the end
    void Play(const std::string& icon, float time, std::function<void()> callback);

    static void RegisterTemplate();

protected:
    void OnEnd() override;
};
