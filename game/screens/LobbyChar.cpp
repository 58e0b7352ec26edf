/*
 * Builds a character from a saved record as two rigs and drives it through idling, selection and
 * the exit run. SetByData comes first: it looks up the data rows, fills the clip and slot maps,
 * loads the rigs and dresses them, and the later methods read what it stored. Clips are started on
 * body and head together. Movement goes through a single coroutine slot, MoveRoutine, and the
 * callback at the end of one move starts the next clip or the next leg.
 */
#include "screens/LobbyChar.h"

#include <algorithm>
#include <cmath>

#include "core/ExtensionSkeleton.h"
#include "core/STRING.h"
#include "core/UtilFiles.h"
#include "core/UtilRandom.h"
#include "data/CHAR_ANIM_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_SLOT_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/ITEM_INFO.h"
#include "data/SKIN_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "ui/StringDialog.h"
#include "world/GameUtil.h"

namespace {

constexpr const char* kBodyRig = "cha_body_spine_SkeletonData";
constexpr const char* kHeadRig = "cha_head_spine_SkeletonData";
constexpr const char* kCollection = "MainChar";
const engine::Vector3 kSelectStep{0.0f, -1.0f, 0.0f};
// the canopy over the head, in the character's own units
constexpr const char* kParachuteRig = "Parachute_SkeletonData";
const engine::Vector3 kParachuteAt{0.0f, 0.05f, 0.0f};

}  // namespace

// ---- BaseObject

void LobbyChar::Init() {
    BaseObject::Init();
    // The template already stores the group, so this lookup only serves an object whose SG is
    // still empty.
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
}

void LobbyChar::SetFlip(bool flip) {
    // the rigs face right at a positive scale: flip is "facing right"
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        // fabs drops the current sign first, so repeating a flip changes nothing: a scaleX of -1
        // becomes 1 for true and stays -1 for false.
        if (anim && anim->valid()) anim->skeleton().scaleX = (flip ? 1.0f : -1.0f) * std::fabs(anim->skeleton().scaleX);
    }
}

void LobbyChar::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void LobbyChar::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

// ---- building

LobbyChar::ClipMap LobbyChar::LoadAnimClip(const CharSubInfo* sub) {
    ClipMap clips;
    if (!sub) return clips;
    for (const CharAnimInfo* row : CHAR_ANIM_INFO::Get(sub->AnimationID())) {
        const std::string value = row->Value();
        if (value.empty()) continue;
        const std::string path = Util::PathCombine({sub->AnimationPath(), value});
        // try_emplace leaves an existing entry alone, which is what lets the first row of a role
        // win; plain assignment would hand the role to the last one.
        if (!path.empty()) clips.try_emplace(row->AnimClipType, path);
    }
    return clips;
}

void LobbyChar::LoadAnimSlot() {
    // Cleared even when there is no sub row, so a reused object keeps no slots of its former
    // character.
    AnimSlotDic.clear();
    if (!CharSubData) return;
    // Assignment overwrites: with two rows for one slot type the later one counts, the reverse of
    // the clip map.
    for (const CharSlotInfo* row : CHAR_SLOT_INFO::Get(CharSubData->SlotID())) AnimSlotDic[row->SlotType] = row;
}

void LobbyChar::ClearAnim() {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        // Destroys the whole rig object, not just the component, so a second LoadAnim does not
        // leave the old drawing behind the new one.
        if (anim) engine::Destroy(anim->gameObject());
    }
    AnimBody = nullptr;
    AnimHead = nullptr;
}

void LobbyChar::LoadAnim() {
    ClearAnim();
    AnimBody = GameUtil::LoadAnim(kBodyRig, kCollection, transform(), {}, kRigScale, {});
    // The body's {1, 3} and the head's {0, 2} below share out the orders 0 to 3, so the parts of
    // the two rigs interleave. The parachute's -1 relies on these numbers staying at 0 or above.
    if (AnimBody) Extension::AddSeparator(AnimBody.get(), "L_arm02", {1, 3});
    AnimHead = GameUtil::LoadAnim(kHeadRig, kCollection, transform(), {}, kRigScale, {});
    if (AnimHead) Extension::AddSeparator(AnimHead.get(), "head_normal", {0, 2});
}

void LobbyChar::SetByData(const UserChar& data) {
    Init();
    UserCharData = data;
    CharData = CHAR_INFO::Get(data.CharID);
    // The sub row feeds both maps, and the maps and rigs must exist before EnableHelmet, Play and
    // UpdateSkin look up slots, clips and skeletons. With no sub row the maps stay empty and those
    // lookups find nothing.
    CharSubData = CharData ? CHAR_INFO::GetSub(CharData) : nullptr;
    AnimClipDic = LoadAnimClip(CharSubData);
    LoadAnimSlot();
    LoadAnim();
    if (CharSubData) {
        if (AnimBody && AnimBody->valid()) AnimBody->skeleton().SetSkin(CharSubData->Skin());
        // The head gets its skin only here; SetSkin later changes the body's skin and, on the
        // head, no more than the helmet and hair slots.
        if (AnimHead && AnimHead->valid()) AnimHead->skeleton().SetSkin(CharSubData->SkinHead());
    }
    EnableHelmet(false);
    for (eSlotType weapon : {eSlotType::Swd, eSlotType::Pistol, eSlotType::Dagger}) {
        const std::optional<std::string> slot = GetSlotName(weapon);
        if (slot && AnimBody && AnimBody->valid() && AnimBody->skeleton().FindSlot(*slot)) {
            Extension::ChangeAttachmentUV(AnimBody.get(), *slot, {}, false);
        }
    }
    // Has to precede the phase shift, because SetAnimationTime moves the current track entry and
    // does nothing without one.
    Play(eAnimClipType::Lobby_Idle, 0, true);
    // the roster does not idle in step
    const float phase = engine::Random::Range(0.0f, 1.0f);
    // Both rigs get the same phase; separate ones would let the head drift against the body.
    SetAnimationTime(AnimBody.get(), 0, phase);
    SetAnimationTime(AnimHead.get(), 0, phase);
    // The home position for both kinds of select and deselect. It is read from the transform, so
    // SetByData must run while the character stands in its slot.
    DefaultPos = transform()->position();
    UpdateSkin();
    if (!MyDialog) MyDialog = StringDialog::Create(transform(), {0.0f, 2.0f, 0.0f});
}

// ---- looks

void LobbyChar::UpdateSkin() {
    const UserItem* skin = USER::GetCharItem(UserCharData.CharID, eItemType::Skin);
    const ItemInfo* row = skin ? skin->Data() : nullptr;
    // A missing skin item and an item without a data row both end as nullopt, so either way the
    // character falls back to its own skin.
    SetSkin(row ? std::optional<std::string>(row->Resource()) : std::nullopt);
}

void LobbyChar::SetSkin(const std::optional<std::string>& resource) {
    // The helmet comes off before anything can return early. A skin the body rig lacks therefore
    // leaves the old body skin on, but without its helmet.
    EnableHelmet(false);
    std::string name = resource.value_or(std::string());
    if (name.empty() && CharSubData) name = CharSubData->Skin();
    if (!AnimBody || !AnimBody->valid() || !Extension::HasSkin(&AnimBody->skeleton(), name)) return;
    AnimBody->skeleton().SetSkin(name);
    // The slots go back to the setup pose so that no attachment of the previous skin is left
    // showing.
    AnimBody->skeleton().SetSlotsToSetupPose();
    // A SKIN_INFO row is what gives a skin its helmet. The character's own skin is looked up in
    // the same way and gets one too if it has a row.
    const SkinInfo* row = SKIN_INFO::Get(name);
    if (!row) return;
    EnableHelmet(true);
    const std::optional<std::string> helmet = GetSlotName(eSlotType::Helmet);
    if (helmet && AnimHead && AnimHead->valid() && AnimHead->skeleton().FindSlot(*helmet)) {
        Extension::ChangeAttachmentUV(AnimHead.get(), *helmet, row->Helmet(), true);
    }
}

// The helmet slots and the bare head with its front hair are exact opposites, while the ears stay
// hidden in both states.
void LobbyChar::EnableHelmet(bool enabled) {
    EnableSlot(eSlotType::Helmet, enabled);
    EnableSlot(eSlotType::Head_Helmet, enabled);
    EnableSlot(eSlotType::Head_Normal, !enabled);
    EnableSlot(eSlotType::Hair_Front, !enabled);
    EnableSlot(eSlotType::L_Ear, false);
    EnableSlot(eSlotType::R_Ear, false);
}

void LobbyChar::EnableSlot(eSlotType type, bool enabled) {
    const CharSlotInfo* row = GetSlotData(type);
    if (!row) return;
    engine::SkeletonAnimation* anim = GameUtil::IsHead(type) ? AnimHead.get() : AnimBody.get();
    const std::string name = row->Name();
    if (!anim || !anim->valid() || name.empty()) return;
    engine::Skeleton& skeleton = anim->skeleton();
    engine::Slot* slot = skeleton.FindSlot(name);
    if (!slot) return;
    // Hiding means setting an empty attachment name, so a row that names no attachment hides its
    // slot even when enabled.
    const std::string attachment = enabled ? row->Attachment() : std::string();
    if (!attachment.empty()) {
        // The slots lie in one contiguous array, so the pointer difference is the index: the third
        // slot gives 2. An attachment the skeleton lacks returns here and leaves the slot as it
        // was.
        const int index = static_cast<int>(slot - skeleton.slots().data());
        if (!skeleton.GetAttachment(index, attachment)) return;
    }
    skeleton.SetAttachment(name, attachment);
}

const CharSlotInfo* LobbyChar::GetSlotData(eSlotType type) const {
    auto found = AnimSlotDic.find(type);
    return found == AnimSlotDic.end() ? nullptr : found->second;
}

// nullopt means that there is no row, but a row may still hold an empty or unknown name, so the
// callers check the result with FindSlot as well.
std::optional<std::string> LobbyChar::GetSlotName(eSlotType type) const {
    const CharSlotInfo* row = GetSlotData(type);
    if (!row) return std::nullopt;
    return row->Name();
}

// ---- selection and the exit run

std::string LobbyChar::NameCode(const std::string& charID) {
    static const std::unordered_map<std::string, std::string> kCodes = {
        {"1", "LEO"}, {"2", "ANARIEL"}, {"3", "DOLIN"}, {"4", "TIA"}, {"5", "BEORN"}, {"6", "KALI"}, {"7", "ANGOTH"},
    };
    auto found = kCodes.find(charID);
    return found == kCodes.end() ? std::string() : found->second;
}

std::string LobbyChar::GetSelectText() const {
    const int line = Util::RandRange(1, 5);
    // For character "4" and a roll of 3 the key is TXT_CHARSELECT_TIA_3; an id without a name code
    // gives TXT_CHARSELECT__3.
    return STRING::Get(engine::Format("TXT_CHARSELECT_{0}_{1}", NameCode(UserCharData.CharID), line));
}

// The instant form of PlaySelect: the same end state without walk or sound. It starts no move and
// stops none, so it expects a character that is standing still.
void LobbyChar::SetSelect(bool selected) {
    if (selected) {
        SetPos(DefaultPos + kSelectStep);
        Play(eAnimClipType::Idle, 0, true);
        SetFlip(true);
        if (MyDialog) MyDialog->Play(GetSelectText());
    } else {
        SetPos(DefaultPos);
        Play(eAnimClipType::Lobby_Idle, 0, true);
        SetFlip(false);
        if (MyDialog) MyDialog->Close(0.0f, true);
    }
}

void LobbyChar::PlaySelect(bool select) {
    // The callbacks run frames later, when the character may be gone; the Ref lets them test for
    // that, which a plain this could not.
    const engine::Ref<LobbyChar> self(this);
    Play(eAnimClipType::Walk, 0, true);
    if (select) {
        if (CharData) {
            if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(CharData->SelectSound(), 1.0f);
        }
        // The step goes straight down, so _MoveAI leaves the facing alone and the callback turns
        // the character on arrival. From the home position it is 1 unit at speed 2, so 0.5 s.
        MoveAI(DefaultPos + kSelectStep, CurveSelect, 2.0f, false, [self] {
            if (!self) return;
            self->Play(eAnimClipType::Idle, 0, true);
            self->SetFlip(true);
            if (self->MyDialog) self->MyDialog->Play(self->GetSelectText());
        });
    } else {
        if (MyDialog) MyDialog->Close(0.0f, false);
        // Replaces a walk out that is still running, so the callback of that walk cannot open the
        // dialog again after the Close above.
        MoveAI(DefaultPos, CurveSelect, 2.0f, false, [self] {
            if (!self) return;
            self->Play(eAnimClipType::Lobby_Idle, 0, true);
            self->SetFlip(false);
        });
    }
}

void LobbyChar::PlayRun(const engine::Vector3& to, Callback callback) {
    const engine::Ref<LobbyChar> self(this);
    if (MyDialog) MyDialog->Close(0.0f, false);
    Play(eAnimClipType::Lobby_Run_Loop, 0, true);
    // Each leg is started by the callback of the one before. If the character is destroyed or
    // another MoveAI cuts in, the chain ends there and the caller's callback never comes.
    MoveAI(to, CurveRun, 5.0f, true, [self, to, callback = std::move(callback)]() mutable {
        if (!self) return;
        self->Play(eAnimClipType::Lobby_Run_End, 0, false);
        // Both later targets are counted from the exit, not from each other. With the exit at (10,
        // 0) the jump ends at (12, 0), 2 units at speed 6 or about 0.33 s, and the descent at (14,
        // -2).
        self->MoveAI(to + engine::Vector3(2.0f, 0.0f, 0.0f), Util::Curve, 6.0f, false, [self, to, callback]() mutable {
            if (!self) return;
            SOUND_INFO::Play("PARACHUTE_OPEN_SOUND", self->transform()->position());
            self->OpenParachute();
            self->MoveAI(to + engine::Vector3(4.0f, -2.0f, 0.0f), Util::Curve, 4.0f, false, [callback] {
                if (callback) callback();
            });
        });
    });
}

void LobbyChar::OpenParachute() {
    // Parented to the character, so it follows the last leg without a move of its own.
    engine::SkeletonAnimation* chute = GameUtil::LoadAnim(kParachuteRig, {}, transform(), kParachuteAt, kRigScale, {});
    if (!chute) return;
    Extension::Play(chute, "idle", 0, true);
    // behind the character's four parts in its group
    if (engine::MeshRenderer* renderer = chute->meshRenderer()) renderer->SetSortingOrder(-1);
}

void LobbyChar::MoveAI(const engine::Vector3& pos, const engine::AnimationCurve& curve, float speed, bool isFootSound,
                       Callback callback) {
    // Only one move may write the position; two running side by side would pull the character
    // between their paths.
    if (MoveRoutine) StopCoroutine(*MoveRoutine);
    MoveRoutine.reset();
    MoveRoutine = StartCoroutine(_MoveAI(pos, curve, speed, isFootSound, std::move(callback)));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine LobbyChar::_MoveAI(engine::Vector3 to, engine::AnimationCurve curve, float speed, bool isFootSound,
                                   Callback callback) {
    IsMoving = true;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 delta = to - from;
    const float length = delta.magnitude();
    // A vertical or zero-length move keeps the current facing.
    if (length >= 0.00001f && delta.x != 0.0f) SetFlip(delta.x > 0.0f);
    // A speed of 0 or less gives a duration of 0; t is then 1 on the first pass and the character
    // jumps straight to the target.
    const float duration = speed > 0.0f ? length / speed : 0.0f;
    float elapsed = 0.0f;
    while (IsValid() && elapsed <= duration) {
        UpdateSorting();
        // Moving 5 units at speed 5 lasts 1 s: at 0.25 s t is 0.25, and on a linear curve the
        // character has covered 1.25 units. Clamping p keeps a curve that overshoots from carrying
        // it past either end.
        const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        const float p = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
        SetPos(from + delta * p);
        if (t >= 1.0f) break;
        if (isFootSound) UpdateMoveFootSound();
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame may step past the duration and leave the loop short of the target, so the
    // exact end point is set before the callback runs.
    SetPos(to);
    IsMoving = false;
    // Emptied before the callback, which may call MoveAI itself. Left filled, MoveAI would stop
    // the routine that is still executing; reset afterwards, it would drop the handle of the new
    // move.
    MoveRoutine.reset();
    if (callback) callback();
}

void LobbyChar::UpdateSorting() { SetSortingOrder(GameUtil::CalSortingOrder(transform()->position())); }

void LobbyChar::UpdateMoveFootSound() {
    if (!IsValid() || !IsMoving) return;
    const float now = engine::Time::time();
    // MoveFootTime outlasts a single move, so a new run that starts right after another keeps the
    // step rhythm.
    if (now < MoveFootTime) return;
    SOUND_INFO::Play("CHAR_FOOT_1", transform()->position());
    float cycle = 0.0f;
    if (AnimBody && AnimBody->valid()) {
        if (const engine::TrackEntry* entry = AnimBody->state().GetCurrent(0); entry && entry->animation()) {
            cycle = entry->animation()->duration();
        }
    }
    // Two steps to a clip cycle: a 0.6 s clip puts the next sound 0.3 s later. With no current
    // clip the cycle is 0 and nothing delays the next sound.
    MoveFootTime = now + cycle * 0.5f;
}

// ---- animation

void LobbyChar::Play(eAnimClipType type, int layer, bool loop) {
    auto found = AnimClipDic.find(type);
    // A role without a clip is passed on as an empty name, whereas the PlayForce and PlayOnce
    // overloads by role do nothing then.
    Play(found == AnimClipDic.end() ? std::string() : found->second, layer, loop);
}

void LobbyChar::Play(const std::string& name, int layer, bool loop) {
    // A clip that is already current is not restarted, so repeated calls do not snap it back to
    // its start; the new loop flag is dropped as well. PlayForce is the way to restart one.
    if (!IsPlaying(name, layer)) PlayForce(name, layer, loop);
}

bool LobbyChar::IsPlaying(const std::string& name, int layer) {
    // Only the body is asked, because both rigs are given the same clips. A clip the rig lacks
    // counts as not playing.
    const engine::Animation* animation = Extension::GetAnim(AnimBody.get(), name);
    if (!animation) return false;
    const engine::TrackEntry* entry = AnimBody->state().GetCurrent(layer);
    return entry && entry->animation() == animation;
}

void LobbyChar::PlayForce(const std::string& name, int layer, bool loop) {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) Extension::Play(anim, name, layer, loop);
}

void LobbyChar::PlayForce(eAnimClipType type, int layer, bool loop) {
    auto found = AnimClipDic.find(type);
    if (found != AnimClipDic.end()) PlayForce(found->second, layer, loop);
}

void LobbyChar::PlayOnce(const std::string& name, int layer, float mixDuration, float delay) {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        const engine::Animation* animation = Extension::GetAnim(anim, name);
        if (!animation) continue;
        if (auto entry = anim->state().SetAnimation(layer, animation, false)) {
            // No mix in, so the clip takes over on its first frame.
            entry->mixDuration = 0.0f;
            // Attachment keys are applied during a mix out only below this threshold; at 1 they
            // hold through the fade instead of dropping out as it begins.
            entry->attachmentThreshold = 1.0f;
        }
        // The empty animation fades the layer out over mixDuration, so the lower layers show again
        // once the clip is done.
        if (auto empty = anim->state().AddEmptyAnimation(layer, mixDuration, delay)) empty->attachmentThreshold = 1.0f;
    }
}

void LobbyChar::PlayOnce(eAnimClipType type, int layer, float mixDuration, float delay) {
    auto found = AnimClipDic.find(type);
    if (found != AnimClipDic.end()) PlayOnce(found->second, layer, mixDuration, delay);
}

void LobbyChar::Stop(int layer) {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (anim && anim->valid()) anim->state().ClearTrack(layer);
    }
}

void LobbyChar::SetSpeed(float speed, int layer) {
    // Kept for PauseAnim to restore. The loop below reaches only the entry current at this moment
    // on the given layer.
    AnimSpeed = speed;
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (!anim || !anim->valid()) continue;
        if (engine::TrackEntry* entry = anim->state().GetCurrent(layer)) entry->timeScale = speed;
    }
}

void LobbyChar::PauseAnim(bool pause) {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (!anim || !anim->valid()) continue;
        // Pausing touches layer 0 alone. Resuming brings back AnimSpeed and not 1, so a character
        // set to 1.5 goes on at 1.5.
        if (engine::TrackEntry* entry = anim->state().GetCurrent(0)) entry->timeScale = pause ? 0.0f : AnimSpeed;
    }
}

void LobbyChar::SetAnimationTime(engine::SkeletonAnimation* anim, int layer, float rate) {
    if (!anim || !anim->valid()) return;
    engine::TrackEntry* entry = anim->state().GetCurrent(layer);
    if (!entry || !entry->animation()) return;
    // rate is a share of the clip, not seconds: 0.25 on a 2 s clip sets the track to 0.5 s.
    entry->trackTime = rate * entry->animation()->duration();
}

// ---- template

void LobbyChar::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LobbyChar", [](engine::GameObject& root) {
        auto* c = root.AddComponent<LobbyChar>();
        c->SG = root.AddComponent<engine::SortingGroup>();
        c->SG->SetSortingLayerName("Object");
        // The select step starts and stops softly, while the linear run below keeps an even speed.
        c->CurveSelect = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        c->CurveRun = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // the touch box over the standing character, in the character's own units
        root.SetTag("lobby_char");
        auto* box = root.AddComponent<engine::BoxCollider>();
        // At the lobby's scale of 2 the box covers 0.84 by 1.9 units. The offset of 0.48 is about
        // half the height, which puts the lower edge at the character's origin.
        box->SetSize({0.42f, 0.95f});
        box->SetOffset({0.0f, 0.48f});
    });
}
