#pragma once
// UIWaitMark: the busy mark of the game: a faint ring filling round in red, 0 to 1 over
// kRise seconds of real time, full for kHold, and again from 0, while it is active. The busy
// overlay shows it large; a control that waits for an answer (a store purchase) shows it
// small over a dim plate that covers the control.

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIWaitMark final : public engine::Behaviour {
public:
    static constexpr float kRise = 2.0f;
    static constexpr float kHold = 0.5f;

    engine::Ref<engine::Image> Fill;

    // the loop from its start
    void Restart();

    // The ring of `size`, centred on parent at offset.
    static UIWaitMark* AddRing(engine::GameObject& parent, float size, engine::Vector2 offset = {});
    // A hidden "Wait" child filling parent: a dim plate over the control with the ring in its
    // middle; its object is shown while the control waits.
    static engine::RectTransform* AddCover(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float loop_ = 0.0f;  // real seconds into the current loop
};
