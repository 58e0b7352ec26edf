#pragma once
// Skeletal clip helpers: the standard ways the game plays a clip on a track (looping, once
// with a fade back to the set-up pose, for a fixed time), clip and skin tests, and slot
// changes. A clip name that is empty or not in the rig makes the playing calls do nothing
// and return null.

#include <string_view>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Extension {

using SkeletonEntry = engine::AnimationState::Entry;

// The rig's clip of that name; a clip path (folder/clip, as the clip sets give them) finds
// the rig's clip named by its last part when the rig has none of the whole path. Null for a
// null anim or an empty name.
const engine::Animation* GetAnim(engine::SkeletonAnimation* anim, std::string_view clip);
bool IsValidClip(engine::SkeletonAnimation* anim, std::string_view clip);
// seconds; 0 for a clip that is not valid
float GetLength(engine::SkeletonAnimation* anim, std::string_view clip);

// Replaces what plays on the track.
SkeletonEntry Play(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, bool loop);
// Plays the clip once without blending in, then fades the track back to the set-up pose
// over mixDuration (starting delay seconds into the clip, or that much before its end when
// delay <= 0).
SkeletonEntry PlayOnce(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float mixDuration,
                       float delay);
// Plays the clip for duration seconds, then the track holds the set-up pose.
SkeletonEntry PlayDuration(engine::SkeletonAnimation* anim, std::string_view clip, int trackIndex, float duration);
void Stop(engine::SkeletonAnimation* anim, int trackIndex);
// The time of the clip's first event of that name; 0 when it has none. The clip must exist.
float GetEventTime(engine::SkeletonAnimation* anim, std::string_view clip, std::string_view eventName);

// a hook for tracing a clip's events; it logs nothing
inline void LogEvents(std::string_view clip, engine::SkeletonAnimation* anim) {
    (void)clip;
    (void)anim;
}

// Shows the slot's attachment of that name (an empty name hides the slot); a missing
// skeleton, empty or unknown slot, or unknown attachment changes nothing.
void SetSlot(engine::Skeleton* skeleton, std::string_view slot, std::string_view attachment);
bool HasSkin(const engine::Skeleton* skeleton, std::string_view skin);
// (x, y, 0) of the slot's attachment on its bone; zero for an empty name, a missing slot or
// an empty slot
engine::Vector3 GetAttackmentPos(engine::SkeletonAnimation* anim, std::string_view slot);

// Look changes. A slot name that is empty does nothing; one the rig lacks is a programmer
// error (asserted; logged and ignored in release builds). A slot showing nothing first shows
// a new region named like the slot. Every change shows at once.
// Shows the sprite of the rig's collection in the slot ("Empty" for an empty name or one the
// collection lacks). With create the slot gets its own copy of its attachment first, which
// lasts until the slot shows another; without it the change stays wherever this skeleton
// shows that attachment again (animation keys, the set-up pose).
void ChangeAttachmentUV(engine::SkeletonAnimation* anim, std::string_view slot, std::string_view sprite, bool create);
// ChangeAttachmentUV without a copy, and the attachment's offset set to (pos.x, pos.y)
void ChangeAttachment(engine::SkeletonAnimation* anim, std::string_view slot, std::string_view sprite,
                      const engine::Vector3& pos);
// the attachment's scale set to scale, keeping the sign of each current component
void ChangeAttachmentScale(engine::SkeletonAnimation* anim, std::string_view slot, const engine::Vector2& scale);
void ChangeAttachmentPos(engine::SkeletonAnimation* anim, std::string_view slot, const engine::Vector3& pos);
// anim takes the source's skin and set-up pose; each of its slots then shows its set-up
// attachment where the source's slot of that name shows something, and nothing elsewhere.
// Both rigs must have the same slots.
void Copy(engine::SkeletonAnimation* anim, engine::SkeletonAnimation* source);

// destroys the bone root of the utility on anim's object, when both exist
void RemoveUtilityBone(engine::SkeletonAnimation* anim);
// names the follower's object and binds it to the renderer's bone of that name
void Init(engine::BoneFollower* follower, std::string_view name, engine::SkeletonAnimation* skeletonRenderer);
// Splits anim's drawing at the slot into parts with the given sorting orders (the parts
// renderers found on the object and below it take them in order); a null anim does nothing.
void AddSeparator(engine::SkeletonAnimation* anim, std::string_view separatorSlot, const std::vector<int>& sortingOrders);

// the time of the curve's last key; 0 without keys
float GetDuration(const engine::AnimationCurve& curve);

}  // namespace Extension
