/*
 * Opens an SDL audio device whose callback pulls frames from the mixer on SDL's thread, which
 * leaves Frame nothing to do. The callback holds a plain pointer to the mixer, so the mixer must
 * outlive the backend.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

void Fill(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioMixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kDefaultRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Fill;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request, so Fill can count on stereo floats.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The device opens paused; setting the rate before unpausing makes the first block use it.
    mixer.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(device, have.freq));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Frame(AudioMixer& mixer, float unscaledDeltaTime) {
    // the device's own thread pulls the sound
    (void)mixer;
    (void)unscaledDeltaTime;
}

}  // namespace engine
