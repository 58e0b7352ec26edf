#pragma once
// TweenAnimation: a tween set up on a template, played when the component is enabled and
// killed when it is disabled (so switching these components off stops them all at once).
// It tweens its own object: local position, local scale, or the alpha of the object's
// sprite renderer, UI graphic or canvas group (the first found), from its current value
// to the end value.

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation final : public Behaviour {
public:
    enum class Kind { LocalMove, LocalScale, Fade };

    struct Settings {
        Kind kind = Kind::LocalScale;
        Vector3 end = Vector3::one();  // Fade reads end.x as the alpha
        float duration = 1.0f;
        float delay = 0.0f;
        Ease ease = kDefaultEase;
        int loops = 1;  // -1: forever
        bool independentUpdate = false;
    };

    const Settings& settings() const { return settings_; }
    void SetSettings(const Settings& settings) { settings_ = settings; }
    const Tween& tween() const { return tween_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Settings settings_;
    Tween tween_;
};

}  // namespace engine
