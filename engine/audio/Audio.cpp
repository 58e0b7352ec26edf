/*
 * Holds the program's one mixer, its output backend and the list of enabled sources, and drives
 * them once per frame. The first use of this state hooks Frame into the render phase and Reset
 * into the runtime's reset. The backend starts as a NullAudioBackend; OpenDevice replaces it with
 * an SDL device and CloseDevice puts a new null one back, while the mixer stays the same object.
 */
#include "engine/audio/Audio.h"

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/base/StderrCapture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct AudioState {
    AudioMixer mixer;
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<AudioSource*> sources;  // the enabled ones
};

AudioState& State() {
    static AudioState state;
    // A static initializer runs once, so the hooks are added a single time however often State is
    // called.
    static const bool hooked = [] {
        Runtime::AddHook(FramePhase::Render, &Audio::Frame);
        Runtime::AddResetHook(&Audio::Reset);
        return true;
    }();
    (void)hooked;
    return state;
}

}  // namespace

AudioMixer& Audio::mixer() { return State().mixer; }

AudioBackend& Audio::backend() { return *State().backend; }

NullAudioBackend* Audio::recorder() { return dynamic_cast<NullAudioBackend*>(State().backend.get()); }

bool Audio::OpenDevice() {
    AudioState& state = State();
    // recorder() is null exactly when the backend is not the null one, which here means a device
    // is already open.
    if (!recorder()) return true;
    std::string error;
    // The sound library prints its own diagnostics (eight ALSA lines without a sound card);
    // they go to the log once instead of raw onto standard error.
    StderrCapture capture;
    auto device = SdlAudioBackend::Open(state.mixer, &error);
    if (std::string said = capture.Finish(); !said.empty()) {
        while (!said.empty() && said.back() == '\n') said.pop_back();
        // Trailing newlines are gone by now, so each one left separates two lines: "a", newline,
        // "b" becomes "a | b" and counts 2.
        int lines = 1;
        for (std::size_t end = said.find('\n'); end != std::string::npos; end = said.find('\n', end), ++lines) said.replace(end, 1, " | ");
        Log::Once(LogLevel::Debug, "audio-library-output",
                  "audio: the sound library's own messages while opening the device (" + std::to_string(lines) + "): " + said);
    }
    if (!device) {
        Log::Once(LogLevel::Warning, "audio-no-device", "audio: no sound device (" + error + "); the game runs silently");
        return false;
    }
    state.backend = std::move(device);
    return true;
}

void Audio::CloseDevice() {
    AudioState& state = State();
    if (recorder()) return;
    state.backend = std::make_unique<NullAudioBackend>();
    state.mixer.SetOutputRate(state.backend->sampleRate());
}

void Audio::Reset() {
    AudioState& state = State();
    state.mixer.StopAll();
    if (NullAudioBackend* null = recorder()) null->ClearPlayed();
}

void Audio::Enlist(AudioSource* source) {
    auto& sources = State().sources;
    source->liveIndex_ = sources.size();
    source->live_ = true;
    sources.push_back(source);
}

void Audio::Dismiss(AudioSource* source) {
    if (!source->live_) return;
    auto& sources = State().sources;
    AudioSource* last = sources.back();
    // The last source takes the freed slot, so removal needs no search but does not keep the
    // order. Its liveIndex_ must follow: dismissing A from A, B, C puts C at 0.
    sources[source->liveIndex_] = last;
    last->liveIndex_ = source->liveIndex_;
    sources.pop_back();
    source->live_ = false;
}

void Audio::Frame() {
    AudioState& state = State();
    const Vector3 listener = AudioListener::Position();
    for (AudioSource* source : state.sources) source->Steer(listener);
    // Runs after every source has been steered by this frame's listener position, and on unscaled
    // time, so the game's time scale does not apply.
    state.backend->Frame(state.mixer, Time::unscaledDeltaTime());
}

}  // namespace engine
