#pragma once
// FPSDisplay: the persistent frame-time overlay. It starts switched off (its object
// deactivates itself when made); isEnabled switches it.
//
// While on, deltaTime moves a tenth of the way to each frame's unscaled duration, and the
// overlay is a yellow label across the bottom of the screen, "{0:0.0} ms ({1:0.} fps)",
// as tall as 3% of the screen (its font size too), aligned to the upper left.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "core/DontDestroy.h"

class FPSDisplay : public DontDestroy<FPSDisplay> {
public:
    float deltaTime = 0.0f;

    // made from "Prefab/FPSDisplay", registered here on first use when nothing else did
    static FPSDisplay* Inst();
    static void RegisterTemplate();

    static bool isEnabled();
    static void SetEnabled(bool value);

    // the overlay's label (screen pixels from the top-left, as labels are laid out)
    int LabelHeight() const;
    engine::Rect LabelRect() const;
    std::string LabelText() const;
    static engine::Color LabelColor() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }

protected:
    void Update() override;
};
