#pragma once
// UIWindowLoading: the base of loading-bar windows, driven by the scene loader.

#include "ui/UIWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class UIWindowLoading : public UIWindow {
public:
    // the bar's fill, 0 to 1
    virtual void SetFill(float value) = 0;

    // Every loading bar of the game: the bar filled to value, the text "txt_loadingbar"
    // with the percentage; either may be missing.
    static void FillBar(engine::Image* bar, engine::Label* text, float value);
};
