#pragma once
// LobbySky: the lobby's clouds. Five clouds at the start, then two more every 2 s of game
// time, each a copy of one of CloudTemplates drifting right (LobbyCloud). Clouds are made
// and destroyed directly, not pooled.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"

class LobbySky final : public engine::Behaviour {
public:
    // set on the scene
    std::vector<engine::Ref<engine::Template>> CloudTemplates;
    float CreateTime = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void CreateCloud(float y);
};
