/*
 * Looks up clip states of an animation component and provides coroutines that play a clip or wait
 * until it reaches a given time. Play and CrossFade both run PlayClip, which either leaves the
 * timing to the component or advances the state itself from real time, once per frame. The
 * coroutines hold the component through an engine::Ref and look the state up again after each wait
 * before using it, since either may be gone by then.
 */
#include "core/ExtensionClips.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Time.h"

namespace Extension {

namespace {

constexpr int kMaxStartFrames = 100;

const engine::ClipState* ValidState(const engine::ClipAnimation* anim, std::string_view clip) {
    if (!anim || clip.empty()) return nullptr;
    return anim->GetState(clip);
}

// Plays the clip (fading in over fadeLength when above 0) and, off game time, drives it.
engine::Routine PlayClip(engine::ClipAnimation* anim, std::string clip, bool useTimeScale, float fadeLength,
                         std::function<void()> onComplete) {
    engine::Ref<engine::ClipAnimation> owner(anim);
    bool fade = fadeLength > 0.0f;
    // An unknown clip takes this path too. onComplete runs right after the clip is started,
    // without waiting for its end, and it also runs when anim is null.
    if (!IsValidClip(anim, clip) || useTimeScale) {
        if (anim && !clip.empty()) fade ? anim->CrossFade(clip, fadeLength) : (void)anim->Play(clip);
        if (onComplete) onComplete();
        co_return;
    }
    fade ? anim->CrossFade(clip, fadeLength) : (void)anim->Play(clip);
    float progress = 0.0f;
    float last = engine::Time::realtimeSinceStartup();
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        engine::ClipState* state = owner ? owner->GetState(clip) : nullptr;
        // When the component or the state has gone, the routine ends without calling onComplete.
        if (!state) co_return;
        float now = engine::Time::realtimeSinceStartup();
        progress += now - last;
        last = now;
        float length = state->length();
        // With a length of 2 and 0.5 real seconds passed this sets 0.25. A clip of length 0 is put
        // at its end at once, which avoids the division by zero.
        state->SetNormalizedTime(length > 0.0f ? progress / length : 1.0f);
        if (fade && state->weight < 1.0f) state->weight = std::min(1.0f, progress / fadeLength);
        // Time and weight are set before this call so that it works with the values of this frame.
        owner->Sample();
        if (progress < length) continue;
        // Only Loop repeats; in every other mode the clip ends after one pass. A looping clip
        // starts again from 0, dropping the overshoot, and does not reach onComplete.
        if (state->wrapMode == engine::WrapMode::Loop) {
            progress = 0.0f;
            continue;
        }
        owner->Stop(clip);
        co_await engine::NextFrame{};
        if (onComplete) onComplete();
        co_return;
    }
}

}  // namespace

bool IsValidClip(const engine::ClipAnimation* anim, std::string_view clip) { return ValidState(anim, clip) != nullptr; }

float GetLength(const engine::ClipAnimation* anim, std::string_view clip) {
    const engine::ClipState* state = ValidState(anim, clip);
    return state ? state->length() : 0.0f;
}

engine::WrapMode GetWrapMode(const engine::ClipAnimation* anim, std::string_view clip) {
    const engine::ClipState* state = ValidState(anim, clip);
    return state ? state->wrapMode : engine::WrapMode::Default;
}

engine::ClipState* GetCurState(const engine::ClipAnimation* anim) {
    if (!anim) return nullptr;
    engine::ClipState* best = nullptr;
    for (const auto& state : anim->states()) {
        // The strict comparison lets the first of several equal weights win. An enabled state of
        // weight 0 can be returned here, while GetCurStates leaves it out.
        if (state->enabled && (!best || state->weight > best->weight)) best = state.get();
    }
    return best;
}

std::vector<engine::ClipState*> GetCurStates(const engine::ClipAnimation* anim) {
    std::vector<engine::ClipState*> playing;
    if (!anim) return playing;
    for (const auto& state : anim->states()) {
        if (state->enabled && state->weight > 0.0f) playing.push_back(state.get());
    }
    return playing;
}

void PlayingLog(const engine::ClipAnimation* anim) {
    if (!anim) return;
    for (const auto& state : anim->states()) {
        if (state->enabled) engine::Log::Debug(engine::Format("Played: {0}", state->name()));
    }
}

engine::Routine WaitTime(engine::ClipAnimation* anim, std::string clip, float time) {
    engine::Ref<engine::ClipAnimation> owner(anim);
    auto playing = [&]() -> const engine::ClipState* {
        const engine::ClipState* state = owner ? owner->GetState(clip) : nullptr;
        return state && state->enabled ? state : nullptr;
    };
    if (!playing()) co_return;
    // The limit matters for a target time of 0 or below, which the second loop accepts at once:
    // the wait then lasts until the clip has left 0, has stopped playing, or 100 frames have
    // passed.
    for (int frame = 0; frame < kMaxStartFrames; ++frame) {
        const engine::ClipState* state = playing();
        if (!state) co_return;
        if (state->time() != 0.0f) break;
        co_await engine::NextFrame{};
    }
    while (const engine::ClipState* state = playing()) {
        if (state->time() >= time) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine Play(engine::ClipAnimation* anim, std::string clip, bool useTimeScale,
                     std::function<void()> onComplete) {
    return PlayClip(anim, std::move(clip), useTimeScale, 0.0f, std::move(onComplete));
}

engine::Routine CrossFade(engine::ClipAnimation* anim, std::string clip, bool useTimeScale, float fadeLenght,
                          std::function<void()> onComplete) {
    // A negative length becomes 0, which PlayClip treats as a plain start without a fade.
    return PlayClip(anim, std::move(clip), useTimeScale, std::max(fadeLenght, 0.0f), std::move(onComplete));
}

void RemoveAllEvent(engine::AnimationClip& clip) { clip.ClearEvents(); }

}  // namespace Extension
