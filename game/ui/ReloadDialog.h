#pragma once
// ReloadDialog: the reload gauge over the player character's head. It fills from empty to
// full over the reload's time and hides when the reload is done or stopped. Made once with
// the character ("ReloadDialog" from the pool, on the dialog layer) and shown at each reload.

#include "ui/GaugeDialog.h"

class BaseChar;

class ReloadDialog final : public GaugeDialog {
public:
    ReloadDialog() : GaugeDialog(true) {}

    // a hidden gauge over the owner's top; none without the dialog layer or a pool
    static ReloadDialog* Create(BaseChar* owner);
    void Set(BaseChar* owner);
    void PlayReload(float time) { PlayGauge(time); }

    // the pool template "ReloadDialog"
    static void RegisterTemplate();
};
