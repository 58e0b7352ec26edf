#pragma once
// CastingDialog: the cast gauge under a casting monster (a summon's wind-up): it fills from
// empty to full over the cast and hides when the cast ends or stops. Made once with the
// monster ("CastingDialog" from the pool, on the dialog layer) and given back with it.

#include "ui/GaugeDialog.h"

class BaseChar;

class CastingDialog final : public GaugeDialog {
public:
    CastingDialog() : GaugeDialog(true) {}

    // a hidden gauge just under the owner's feet; none without the dialog layer or a pool
    static CastingDialog* Create(BaseChar* owner);
    void Set(BaseChar* owner);
    void Play(float duration) { PlayGauge(duration); }
    void Remove() override;

    // the pool template "CastingDialog"; also the monsters' cast gauge maker
    static void RegisterTemplate();
};
