#pragma once
// The game's one pause object, held by GameCtrl.

#include "core/Pause.h"

class PauseManager final : public Pause {
public:
    void Set(bool pause) override;
};
