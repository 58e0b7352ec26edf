/*
 * Switches game time and sound together, reading CurTimeScale when resuming.
 */
#include "core/Pause.h"

#include "engine/audio/AudioListener.h"
#include "engine/runtime/Time.h"

void Pause::Set(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : CurTimeScale);
    engine::AudioListener::SetPause(pause);
}
