#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1.0f;
    std::vector<AudioListener*> enabled;
};

ListenerState& State() {
    static ListenerState state;
    static const bool hooked = [] {
        Runtime::AddResetHook(&AudioListener::Reset);
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

bool AudioListener::Pause() { return State().paused; }

void AudioListener::SetPause(bool pause) { State().paused = pause; }

float AudioListener::Volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
    // NaN reads as silence, not as noise
    State().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

Vector3 AudioListener::Position() {
    const ListenerState& state = State();
    if (!state.enabled.empty()) return state.enabled.front()->transform()->position();
    if (Camera* camera = Camera::main()) {
        Vector3 at = camera->transform()->position();
        at.z = 0.0f;
        return at;
    }
    return Vector3::zero();
}

void AudioListener::Reset() {
    ListenerState& state = State();
    state.paused = false;
    state.volume = 1.0f;
}

void AudioListener::OnEnable() { State().enabled.push_back(this); }

void AudioListener::OnDisable() {
    auto& list = State().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
