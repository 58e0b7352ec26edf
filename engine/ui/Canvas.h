#pragma once
// Canvas: the root of a UI tree. Everything under it is laid out in canvas units; one
// canvas unit is scaleFactor() screen pixels. The drawing backend draws canvases in
// sortingOrder(), lowest first.

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Canvas final : public Behaviour {
public:
    float scaleFactor() const { return scaleFactor_; }
    // Ignored for a factor that is not positive.
    void SetScaleFactor(float factor);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The size of the canvas' root rectangle for a screen of screenSize pixels.
    Vector2 SizeFor(const Vector2& screenSize) const { return screenSize / scaleFactor_; }

    // scaling with the screen: the layout is made for referenceResolution; the scale follows
    // the screen's width (match 0), its height (match 1) or a blend of both in between
    bool scaleWithScreen() const { return scaleWithScreen_; }
    void SetScaleWithScreen(bool value) { scaleWithScreen_ = value; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    // Ignored for a size that is not positive.
    void SetReferenceResolution(const Vector2& value);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float value);
    // With scaling on, sets the scale factor for the screen; a root canvas' own rectangle then
    // covers the screen in canvas units.
    void FitScreen(const Vector2& screenSize);

private:
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool scaleWithScreen_ = true;
    Vector2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.5f;
};

}  // namespace engine
