#pragma once
// ObjectRoutine: routines of an object by key. Play replaces the routine of a key; a routine
// that ended by itself stays recorded until its key is stopped, replaced or cleared.

#include <string>
#include <unordered_map>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

class ObjectRoutine : public engine::Behaviour {
public:
    std::unordered_map<std::string, engine::Coroutine> Routines;

    // starts only while the object is active
    void Play(const std::string& key, engine::Routine routine);
    // whether the key had a routine
    bool Stop(const std::string& key);
    void Clear();
};
