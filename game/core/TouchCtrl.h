#pragma once
// TouchCtrl: turns a tap on the screen into the tapped world objects of one tag (the lobby
// picks its characters with it).
//
// Every frame while IsUpdate is set and the game is not paused (time scale 0), each finger
// that went down this frame is one tap, in the engine's order:
// - a tap over a UI element on the "UI" layer is ignored;
// - otherwise a ray from the main camera through the point collects every physics hit; when
//   anything is hit, CallbackTouch gets the transforms of the hits tagged Tag, nearest first
//   (an empty list when none carries the tag);
// - when nothing is hit, a tap over any UI object is ignored, and any other gets no list
//   (nullptr): a tap on empty ground.
// Taps before Init, with no callback to call, are ignored.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TouchCtrl : public engine::Behaviour {
public:
    // nullptr: nothing was hit; otherwise the tagged hits (possibly none)
    using TouchCallback = std::function<void(const std::vector<engine::Transform*>* tapped)>;

    bool IsUpdate = true;
    std::string Tag;
    int UILayer = 0;
    TouchCallback CallbackTouch;

    void Init(std::string tag, TouchCallback callback);
    void SetUpdate(bool isUpdate) { IsUpdate = isUpdate; }

    // whether any UI element under the screen position lies on that layer
    bool IsPointerOverUIElement(const engine::Vector2& position, int layer) const;

protected:
    void Update() override;

private:
    void OnTap(const engine::Vector2& position, bool fingerOverUI);

    // reused between taps
    std::vector<engine::RaycastHit> hits_;
    std::vector<engine::Transform*> tagged_;
};
