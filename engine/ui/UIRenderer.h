#pragma once
// UIRenderer: draws every enabled canvas as a screen-space drawer, lowest sorting order
// first (equal orders in the order they were enabled). Inside a canvas the graphics on
// active objects draw by depth, then in hierarchy order (parents under children); a canvas
// nested in another draws on its own turn.
//
// Each frame the canvases are fitted to the screen (Canvas::FitScreen), so a layout made for
// the reference resolution covers any window. A graphic's opacity is its colour alpha times
// its canvas renderer's alpha times the alpha of every canvas group above it; rect masks
// above it clip it.
//
// Install once per run (after Graphics::Reset the drawer is gone and is installed again).

namespace engine {

class UIRenderer {
public:
    static constexpr int kOrder = 0;
    // Adds the drawer; returns its Graphics id.
    static int Install();
};

}  // namespace engine
