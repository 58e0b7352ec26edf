#pragma once
// LobbyCloud: a cloud drifting 3 units a second along its x axis (game time). It ends at
// the first collider of the scene it meets, and in any case once it has passed kEndX, so
// the sky never fills up. Other clouds and the roster's touch boxes are not in its way.

#include "engine/object/Behaviour.h"
#include "engine/physics/TriggerListener.h"

class LobbyCloud final : public engine::Behaviour, public engine::TriggerListener {
public:
    static constexpr float kSpeed = 3.0f;
    // past the right edge of the lobby's widest view
    static constexpr float kEndX = 14.0f;

    bool AcceptsTrigger(const engine::Collider& other) const override;
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void Update() override;
};
