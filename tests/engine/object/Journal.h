#pragma once
// A behaviour that writes every hook it receives into a shared journal, "name.Hook", so
// tests can pin the order of hooks across objects.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine_test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public engine::Behaviour {
public:
    // Optional actions run inside the named hook, after it is journaled.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { Journal().push_back(gameObject()->name() + "." + hook); }
};

}  // namespace engine_test
