#pragma once
// Clip helpers over the transform-clip component: clip queries, the states that play now,
// and routines that wait on a clip or play it on real time so that it runs while the game is
// paused. A null component or an empty or unknown clip name answers false, 0 or the default
// mode.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/runtime/Routine.h"

namespace Extension {

bool IsValidClip(const engine::ClipAnimation* anim, std::string_view clip);
float GetLength(const engine::ClipAnimation* anim, std::string_view clip);
engine::WrapMode GetWrapMode(const engine::ClipAnimation* anim, std::string_view clip);
// the enabled state of the highest weight, the first of equals; null when none is enabled
engine::ClipState* GetCurState(const engine::ClipAnimation* anim);
// the enabled states of a weight above 0, in the component's order
std::vector<engine::ClipState*> GetCurStates(const engine::ClipAnimation* anim);
// logs "Played: {name}" for every state playing now
void PlayingLog(const engine::ClipAnimation* anim);

// Ends at once unless the clip plays; else waits (at most 100 frames) for the clip's time to
// leave 0, then while it is below time. It also ends when the clip stops first.
engine::Routine WaitTime(engine::ClipAnimation* anim, std::string clip, float time);
// Plays the clip. Without useTimeScale the routine drives it on real time, samples it at the
// end of every frame, stops it at its end (a looping clip goes round again) and calls
// onComplete one frame later. With useTimeScale the clip runs on game time by itself and the
// routine ends at once. onComplete runs once whenever the routine ends by itself: also at
// once for an unknown clip or under useTimeScale.
engine::Routine Play(engine::ClipAnimation* anim, std::string clip, bool useTimeScale,
                     std::function<void()> onComplete = {});
// The same, cross-fading into the clip over fadeLenght seconds.
engine::Routine CrossFade(engine::ClipAnimation* anim, std::string clip, bool useTimeScale, float fadeLenght,
                          std::function<void()> onComplete = {});
// Removes the clip's events.
void RemoveAllEvent(engine::AnimationClip& clip);

}  // namespace Extension
