#pragma once
// UIWindowLoading: the base of loading-bar windows, driven by the scene loader.

#include "ui/UIWindow.h"

class UIWindowLoading : public UIWindow {
public:
    // the bar's fill, 0 to 1
    virtual void SetFill(float value) = 0;
};
