#pragma once
// SimplePoolObj: the base of small pooled pieces that are not world objects (drawn lines,
// UI markers). Remove gives the piece back to the scene's pool.

#include "engine/object/Behaviour.h"

class SimplePoolObj : public engine::Behaviour {
public:
    virtual void Remove();
};
