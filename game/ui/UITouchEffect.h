#pragma once
// UITouchEffect: the ripple of a touch on the UI: its image grows from 1 to 3 times its size
// and fades out in 0.2 s.

#include "engine/object/Ref.h"
#include "ui/BaseEffect.h"

namespace engine {
class Image;
}

class UITouchEffect final : public BaseEffect {
public:
    static constexpr float kPlayTime = 0.2f;

    // the removal state cleared, not looping, a play time of 0.2 s, nothing played
    void Init() override;
    // the image on the object or below it (none when the template has none)
    engine::Image* TouchImage();

    // the pool template "UITouchEffect"
    static void RegisterTemplate();

protected:
    engine::Routine _UpdateEffect() override;

private:
    engine::Ref<engine::Image> image_;
};
