#pragma once
// GaugeDialog: the common part of the timed gauges over a character (the reload gauge, the
// cast gauge and the special-item timer). Play shows the gauge and sets its whole time;
// every frame, on game time, the time left runs down and the fill follows it, rising (the
// part done) or falling (the part left); the gauge hides on the frame the time runs out and
// the kind's OnEnd runs once then. Stop hides it without OnEnd. A whole time of 0 fills 0,
// and a gauge played for no time at all ends at once.

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "ui/BaseDialog.h"

class BaseObject;

class GaugeDialog : public BaseDialog {
public:
    // the filled image, set on the template
    engine::Ref<engine::Image> Gage;

    // the time of the last Play and what is left of it, in seconds
    float GaugeTime() const { return whole_; }
    float GaugeRemain() const { return remain_; }
    bool IsRemain() const { return remain_ > 0.0f; }
    // the fill shown: the part done (rising) or the part left (falling); 0 for no whole time
    float Fill() const;
    void Stop();

protected:
    explicit GaugeDialog(bool rising) : rising_(rising) {}
    // binds the owner at offset and leaves the gauge stopped and hidden
    void Bind(BaseObject* owner, const engine::Vector3& offset);
    void PlayGauge(float time);
    void OnUpdate() override;
    // the time ran out (not after Stop)
    virtual void OnEnd() {}

    // Builds a gauge's track and fill under root, filling from the left in colour; the fill.
    static engine::Image* BuildBar(engine::GameObject& root, engine::Vector2 size, engine::Vector2 offset,
                                   const engine::Color& color);

private:
    void ShowFill();

    bool rising_;
    float whole_ = 0.0f;
    float remain_ = 0.0f;
};
