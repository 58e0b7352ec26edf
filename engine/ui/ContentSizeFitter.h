#pragma once
// ContentSizeFitter: keeps its rectangle the preferred size of the label on the same object,
// along the axes set to fit (a width fit lays the text out on one line; a height fit wraps it
// at the current width). On an object with a layout group and no label it fits the group's
// preferred size instead (a list's content grows with its cells). Fit runs after Update, and
// at once through Fit().

#include "engine/object/Behaviour.h"

namespace engine {

class ContentSizeFitter final : public Behaviour {
public:
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    void SetFit(bool width, bool height) {
        fitWidth_ = width;
        fitHeight_ = height;
    }
    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    bool fitWidth_ = false;
    bool fitHeight_ = true;
};

}  // namespace engine
