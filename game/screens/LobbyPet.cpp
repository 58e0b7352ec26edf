/*
 * Turns an inventory item into an animated rig and runs its clips. SetByData follows the item's id
 * through the monster row and its sub row to the spine row, builds the rig under this object, then
 * sets skin and idle. The clip map is loaded before that, because Play finds clip names only
 * there.
 */
#include "screens/LobbyPet.h"

#include <cmath>

#include "core/ExtensionSkeleton.h"
#include "data/MONSTER_INFO.h"
#include "data/SPINE_INFO.h"
#include "data/records/CharSubInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "profile/UserItem.h"
#include "world/GameUtil.h"

void LobbyPet::Init() {
    BaseObject::Init();
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
}

void LobbyPet::Remove() {
    BaseObject::Remove();
    if (Anim) engine::Destroy(Anim->gameObject());
    Anim = nullptr;
}

void LobbyPet::SetFlip(bool flip) {
    // The absolute value drops the current sign, so repeated calls don't toggle: a scaleX of -0.5
    // becomes 0.5 for true and -0.5 for false.
    if (Anim && Anim->valid()) Anim->skeleton().scaleX = (flip ? 1.0f : -1.0f) * std::fabs(Anim->skeleton().scaleX);
}

void LobbyPet::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void LobbyPet::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order);
}

void LobbyPet::SetByData(const UserItem& data) {
    Init();
    MonsterData = MONSTER_INFO::Get(data.Id);
    CharSubData = MonsterData ? MONSTER_INFO::GetSub(MonsterData) : nullptr;
    AnimClipDic = LobbyChar::LoadAnimClip(CharSubData);
    // The old rig is destroyed before the spine row is checked, so an item without one leaves no
    // rig standing instead of the previous item's.
    if (Anim) engine::Destroy(Anim->gameObject());
    Anim = nullptr;
    const SpineInfo* spine = CharSubData ? SPINE_INFO::Get(CharSubData->SpineID()) : nullptr;
    if (!spine) return;
    Anim = GameUtil::LoadAnim(spine->SkeletonDataAsset(), spine->SCName(), transform(), spine->Pos, spine->Scale * LobbyChar::kRigScale, spine->Rot);
    SetSkin(CharSubData->Skin());
    Play(eAnimClipType::Idle, 0, true);
}

void LobbyPet::SetSkin(const std::string& resource) {
    if (!Anim || !Anim->valid() || !Anim->skeleton().SetSkin(resource)) return;
    // A new skin alone leaves the slots with their old attachments; the setup pose fills them from
    // the new skin.
    Anim->skeleton().SetSlotsToSetupPose();
}

void LobbyPet::Play(eAnimClipType type, int layer, bool loop) {
    auto found = AnimClipDic.find(type);
    if (found == AnimClipDic.end()) return;
    const engine::Animation* animation = Extension::GetAnim(Anim.get(), found->second);
    if (!animation) return;
    const engine::TrackEntry* entry = Anim->state().GetCurrent(layer);
    // A clip already current on this layer keeps running, so asking for idle again doesn't restart
    // it; a changed loop flag is then ignored too.
    if (!entry || entry->animation() != animation) PlayForce(found->second, layer, loop);
}

void LobbyPet::PlayForce(const std::string& name, int layer, bool loop) { Extension::Play(Anim.get(), name, layer, loop); }

void LobbyPet::PlayOnce(const std::string& name, int layer, float mixDuration, float delay) {
    const engine::Animation* animation = Extension::GetAnim(Anim.get(), name);
    if (!animation) return;
    if (auto entry = Anim->state().SetAnimation(layer, animation, false)) {
        entry->mixDuration = 0.0f;
        entry->attachmentThreshold = 1.0f;
    }
    // The queued empty animation fades the clip out over mixDuration and frees the layer, so lower
    // layers show again.
    if (auto empty = Anim->state().AddEmptyAnimation(layer, mixDuration, delay)) empty->attachmentThreshold = 1.0f;
}

void LobbyPet::Stop(int layer) {
    if (Anim && Anim->valid()) Anim->state().ClearTrack(layer);
}

void LobbyPet::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LobbyPet", [](engine::GameObject& root) {
        auto* pet = root.AddComponent<LobbyPet>();
        pet->SG = root.AddComponent<engine::SortingGroup>();
        pet->SG->SetSortingLayerName("Object");
    });
}
