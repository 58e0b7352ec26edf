/*
 * Builds a small scene with a camera and the tool, loads a character rig into it and steers it
 * from the keyboard. BuildScene makes the objects, OnStart brings up the managers and then calls
 * OnLoadChar, and Update moves the character or loads it afresh. myChar_ and slotLines_ belong to
 * the current load, and ClearData empties both before the next.
 */
#include "screens/AnimTool.h"

#include <utility>

#include "characters/BaseChar.h"
#include "core/AtlasManager.h"
#include "core/ExtensionSkeleton.h"
#include "core/Pool_World.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "profile/User.h"
#include "world/CameraFollow.h"

namespace {

using engine::KeyCode;
using engine::Vector2;

constexpr float kRigScale = 0.5f;
// An orthographic size is half the view's height, so the view is 2.4 units tall.
constexpr float kViewHalfHeight = 1.2f;
// the preview walks freely on a wide floor
const engine::Rect kFloor(-50.0f, -50.0f, 100.0f, 100.0f);

}  // namespace

void AnimTool::OnStart() {
    if (AtlasManager* atlases = AtlasManager::Inst()) atlases->LoadAtlas("Game.2x", nullptr);
    // The results of these Inst calls are unused; they are made before the load so that the
    // managers exist when the character is set up.
    DataManager::Inst();
    User::Inst();
    Pool_World::Inst();
    BaseChar::SetMoveRect(kFloor);
    OnLoadChar();
}

void AnimTool::ClearData() {
    // Destroyed at once rather than at the end of the frame, because OnLoadChar creates the
    // replacement right afterwards and the two would otherwise overlap.
    if (BaseChar* c = myChar_.get()) engine::DestroyImmediate(c->gameObject());
    myChar_ = nullptr;
    slotLines_.clear();
}

void AnimTool::OnLoadChar() {
    ClearData();
    engine::GameObject* go = engine::GameObject::Create("myChar");
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalScale(engine::Vector3::one());
    BaseChar* c = go->AddComponent<BaseChar>();
    myChar_ = c;
    const auto data = engine::SkeletonDataAsset::Load(AnimAsset);
    // A missing or empty asset ends the load here, with slotLines_ still empty.
    if (!data || data->empty()) {
        engine::Log::Error("AnimTool: no rig " + AnimAsset);
        return;
    }
    c->SetByTool(data);
    if (engine::SkeletonAnimation* anim = c->Anim) {
        anim->LoadCollection(SC_Char);
        anim->transform()->SetLocalScale({kRigScale, kRigScale, kRigScale});
    }
    c->SetSkin(SkinName);
    // the preview stands and walks with the rig's own clips of those names, when it has them
    for (const auto& [role, clip] : {std::pair{eAnimClipType::Idle, "idle"}, std::pair{eAnimClipType::Run, "run"}}) {
        // A clip the rig lacks is not registered for its role.
        if (Extension::GetAnim(c->Anim, clip)) c->AddAnimClip(role, clip);
    }
    c->StopMove();
    if (engine::SkeletonAnimation* anim = c->Anim) {
        for (const engine::Slot& slot : anim->skeleton().slots()) {
            // A slot with nothing attached keeps the trailing dot: "hat" gives "hat.".
            const std::string line = slot.data->name + "." + (slot.attachment ? slot.attachment->name : std::string());
            engine::Log::Debug(line);
            slotLines_.push_back(line);
        }
    }
    // The offset comes to 1.2 * 0.4 = 0.48 units upward.
    if (CameraFollow* follow = CameraFollow::Inst()) {
        // the view on the rig's middle, not its feet
        follow->Offset = {0.0f, kViewHalfHeight * 0.4f, 0.0f};
        follow->SetPlayer(c->Trans, false);
    }
}

void AnimTool::Update() {
    // Reloading comes before myChar_ is read, so the rest of the frame works on the new character
    // and not on the destroyed one.
    if (engine::Input::GetKeyDown(KeyCode::R)) OnLoadChar();
    BaseChar* c = myChar_.get();
    if (!c) return;
    Vector2 dir;
    if (engine::Input::GetKey(KeyCode::W)) dir += Vector2(0.0f, 1.0f);
    if (engine::Input::GetKey(KeyCode::S)) dir += Vector2(0.0f, -1.0f);
    if (engine::Input::GetKey(KeyCode::A)) dir += Vector2(-1.0f, 0.0f);
    if (engine::Input::GetKey(KeyCode::D)) dir += Vector2(1.0f, 0.0f);
    // Opposite keys cancel: A with D sums to (0, 0) and counts as no input. StopMove is then
    // called only while the character is still moving.
    if (dir.x != 0.0f || dir.y != 0.0f) {
        c->Move(dir, false);
    } else if (c->IsMoving) {
        c->StopMove();
    }
}

void AnimTool::BuildScene() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color(0.24f, 0.27f, 0.36f, 1.0f));
    // close on the rig: a character fills about half the view's height
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kViewHalfHeight);
    // The follower is added before the tool, whose load looks it up through CameraFollow::Inst.
    eye->AddComponent<CameraFollow>();
    engine::GameObject::Create(kScene)->AddComponent<AnimTool>();
}
