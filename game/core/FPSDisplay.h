#pragma once
// FPSDisplay: the persistent frame-time overlay. It starts switched off (its object
// deactivates itself when made); isEnabled switches it.
//
// While on, deltaTime moves a tenth of the way to each frame's unscaled duration, and the
// overlay is a yellow label across the bottom of the screen, "{0:0.0} ms ({1:0.} fps)",
// as tall as 3% of the screen (its font size too), aligned to the upper left. It draws on a
// canvas of its own in screen pixels, over every other canvas, and takes no taps.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "core/DontDestroy.h"

class FPSDisplay : public DontDestroy<FPSDisplay> {
public:
    // over every other canvas
    static constexpr int kCanvasOrder = 32767;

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
    // the label drawn (made on the first frame the overlay is on)
    engine::Label* label() const { return label_.get(); }

protected:
    void Update() override;

private:
    void BuildOverlay();
    // fits the canvas and the label to the screen and shows the current text
    void LayOut();

    engine::Ref<engine::Label> label_;
};
