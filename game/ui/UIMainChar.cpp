/*
 * Draws a figure made of two skeletons, body and head, with its own camera into a texture that a
 * UI image shows as a sprite. Create takes a preview from the pool or makes one, and Set then
 * loads the character, dresses it and opens the texture. Both skeletons get the same animations
 * and flip, and Update advances them because their own updating is off. Remove frees the texture
 * before the preview goes back to the pool.
 */
#include "ui/UIMainChar.h"

#include <cmath>

#include "characters/HelmetSlots.h"
#include "core/ExtensionObjects.h"
#include "core/ExtensionSkeleton.h"
#include "core/ProjectLayers.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_SLOT_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SKIN_INFO.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/ItemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/resources/Resources.h"
#include "world/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISprites.h"
#include "profile/USER.h"
#include "profile/UserItem.h"
#include "world/AnimObject.h"
#include "world/GameUtil.h"

namespace {

using engine::Vector3;

const char* const kTemplate = "UIMainChar";
// The screens' camera scales frame a figure about one unit tall; the game's rigs stand about
// two, so the preview draws them at half size to show the whole figure.
constexpr float kPreviewScale = 0.5f;
// the camera looks at the figure's middle
constexpr float kCamHeight = 1.05f * kPreviewScale;

// Loads one skeleton of the figure under parent, ready for the preview camera; null when the rig
// can't be loaded.
engine::SkeletonAnimation* LoadPart(const char* rig, engine::Transform* parent, const char* separator,
                                    const std::vector<int>& orders) {
    engine::SkeletonAnimation* anim =
        GameUtil::LoadAnim(rig, "MainChar", parent, Vector3::zero(), 1.0f, Vector3::zero());
    if (!anim) return nullptr;
    Extension::AddSeparator(anim, separator, orders);
    anim->gameObject()->SetLayer(ProjectLayers::kCharUILayer);
    // Comes after AddSeparator, so child objects present by then are on the preview's layer too;
    // the camera draws no other layer.
    Extension::SetChildLayer(anim->transform(), ProjectLayers::kCharUILayer);
    // The negative x mirrors the figure, the same facing SetFlip(true) gives.
    anim->transform()->SetLocalScale({-kPreviewScale, kPreviewScale, 1.0f});
    // advanced on real time by the preview
    anim->SetEnabled(false);
    return anim;
}

void SetSkin(engine::SkeletonAnimation* anim, const std::string& skin) {
    // A skin the skeleton doesn't have leaves the present one on.
    if (!anim || !anim->valid() || !Extension::HasSkin(&anim->skeleton(), skin)) return;
    anim->skeleton().SetSkin(skin);
    // Changing the skin alone leaves the old attachments in their slots; the setup pose brings in
    // the new skin's, and the mesh is rebuilt at once instead of at the next update.
    anim->skeleton().SetSlotsToSetupPose();
    anim->RefreshMesh();
}

}  // namespace

void UIMainChar::RegisterTemplate() {
    // Create calls this each time, so a second registration has to be harmless.
    if (engine::Resources::HasTemplate(kTemplate)) return;
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        UIMainChar* preview = root.AddComponent<UIMainChar>();
        engine::GameObject* node = engine::GameObject::Create("CharNode");
        node->transform()->SetParent(root.transform(), false);
        preview->CharNode = node->transform();
        engine::GameObject* cam = engine::GameObject::Create("Cam");
        cam->transform()->SetParent(node->transform(), false);
        cam->transform()->SetLocalPosition({0.0f, kCamHeight, -10.0f});
        preview->Cam = cam->AddComponent<engine::Camera>();
        preview->Cam->SetCullingMask(1 << ProjectLayers::kCharUILayer);
        // Zero alpha keeps the area around the figure see-through in the UI.
        preview->Cam->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        preview->Cam->SetDepth(-10.0f);
        // Stays off until InitRT has given it a texture to draw into.
        preview->Cam->SetEnabled(false);
        engine::GameObject* img = engine::GameObject::Create("Img");
        img->AddComponent<engine::RectTransform>();
        img->transform()->SetParent(root.transform(), false);
        preview->Img = img->AddComponent<engine::Image>();
        preview->Img->SetRaycastTarget(false);
    });
}

UIMainChar* UIMainChar::Create(engine::Transform* parent, float width, float height) {
    RegisterTemplate();
    UIMainChar* preview = ObjectPool::Spawn<UIMainChar>(parent, false);
    // without the scene's pool: a copy of its own
    if (!preview) preview = engine::Instantiate<UIMainChar>(engine::Resources::Load<engine::Template>(kTemplate), parent);
    // Set on each use, since a preview from the pool may still have an earlier user's size.
    if (preview) preview->SetSize(width, height);
    return preview;
}

UIMainChar* UIMainChar::Set(const std::string& charID, float camScale) {
    // The view grows with the screen's height: at 1440 and a camScale of 0.6 the size is 1440 /
    // 720 * 0.6 = 1.2. It is applied even when the character is unknown.
    if (Cam) Cam->SetOrthographicSize(static_cast<float>(engine::Screen::height()) / 720.0f * camScale);
    const CharInfo* row = CHAR_INFO::Get(charID);
    if (!row) return this;
    CharData = row;
    CharSubData = CHAR_INFO::GetSub(row);
    // The slot rows must be in place before EnableHelmet and EnableSlot below, which look them up.
    LoadAnimSlot();
    LoadAnim();
    if (CharSubData) {
        ::SetSkin(AnimBody.get(), CharSubData->Skin());
        ::SetSkin(AnimHead.get(), CharSubData->SkinHead());
    }
    // Done before the slots are switched off, as the setup pose would put their attachments back.
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (anim && anim->valid()) anim->skeleton().SetToSetupPose();
    }
    EnableHelmet(false);
    EnableSlot(eSlotType::Dagger, false);
    EnableSlot(eSlotType::Pistol, false);
    Play(0, "swd_idle", true);
    InitRT();
    // The worn skin goes on last, over the character's own, because it may turn the helmet on
    // again.
    if (const UserItem* skin = USER::GetCharItem(charID, eItemType::Skin)) {
        if (const ItemInfo* item = ITEM_INFO::Get(skin->Id)) SetSkin(item->Resource());
    }
    return this;
}

UIMainChar* UIMainChar::SetFlip(bool flip) {
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (!anim) continue;
        Vector3 scale = anim->transform()->localScale();
        // The sign is set on the absolute value, so repeating a call changes nothing:
        // SetFlip(true) twice still gives -0.5.
        scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
        anim->transform()->SetLocalScale(scale);
    }
    return this;
}

void UIMainChar::SetSize(float width, float height) {
    if (Img) Img->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({width, height});
}

void UIMainChar::SetSkin(const std::string& resource) {
    // Off first, so a helmet from the previous skin doesn't stay on when the new one has none.
    EnableHelmet(false);
    // An empty resource means the character's own skin, which is how a worn skin is taken off.
    const std::string skin = resource.empty() && CharSubData ? CharSubData->Skin() : resource;
    if (!AnimBody || !AnimBody->valid() || !Extension::HasSkin(&AnimBody->skeleton(), skin)) return;
    ::SetSkin(AnimBody.get(), skin);
    const std::optional<std::string> helmet = SKIN_INFO::GetHelmet(skin);
    if (!helmet) return;
    EnableHelmet(true);
    if (const CharSlotInfo* slot = GetSlotData(eSlotType::Helmet)) {
        Extension::ChangeAttachmentUV(AnimHead.get(), slot->Name(), *helmet, true);
    }
}

void UIMainChar::Play(int track, const std::string& anim, bool loop) {
    // Both skeletons play the same animation on the same track, which keeps head and body in step.
    Extension::Play(AnimBody.get(), anim, track, loop);
    Extension::Play(AnimHead.get(), anim, track, loop);
}

void UIMainChar::PlayOnce(int track, const std::string& anim) {
    Extension::PlayOnce(AnimBody.get(), anim, track, 0.3f, 0.0f);
    Extension::PlayOnce(AnimHead.get(), anim, track, 0.3f, 0.0f);
}

void UIMainChar::EnableHelmet(bool enabled) {
    // The shared helper picks the helmet-related slots and their states; the callback applies each
    // to this preview.
    ShowHelmetSlots(enabled, [this](eSlotType type, bool shown) { EnableSlot(type, shown); });
}

void UIMainChar::EnableSlot(eSlotType type, bool enabled) {
    const CharSlotInfo* slot = GetSlotData(type);
    if (!slot) return;
    // Each slot type belongs to one of the two skeletons, so the type decides which one is
    // changed.
    engine::SkeletonAnimation* anim = GameUtil::IsHead(type) ? AnimHead.get() : AnimBody.get();
    if (!anim || !anim->valid()) return;
    AnimObject::SetSlot(&anim->skeleton(), slot->Name(), enabled ? slot->Attachment() : std::string());
}

const CharSlotInfo* UIMainChar::GetSlotData(eSlotType type) const {
    const auto found = AnimSlotDic.find(type);
    return found != AnimSlotDic.end() ? found->second : nullptr;
}

void UIMainChar::LoadAnimSlot() {
    // Cleared first so that no slot of the previous character remains; without a sub row the map
    // stays empty and EnableSlot does nothing.
    AnimSlotDic.clear();
    if (!CharSubData) return;
    // If two rows share a slot type, the later one wins.
    for (const CharSlotInfo* row : CHAR_SLOT_INFO::Get(CharSubData->SlotID())) AnimSlotDic[row->SlotType] = row;
}

void UIMainChar::LoadAnim() {
    // The orders of the two skeletons interleave: head 0, body 1, head 2, body 3. The head's parts
    // can thus lie behind and between the body's, and neither list can be changed alone. Skeletons
    // already loaded are reused by a later Set.
    if (!AnimBody) AnimBody = LoadPart("cha_body_spine_SkeletonData", CharNode.get(), "L_arm02", {1, 3});
    if (!AnimHead) AnimHead = LoadPart("cha_head_spine_SkeletonData", CharNode.get(), "head_normal", {0, 2});
}

void UIMainChar::InitRT() {
    // Set can run again on a live preview, so the earlier texture and sprite name are released
    // first.
    ResetRT();
    rt_ = std::make_unique<engine::RenderTexture>(kRTSize, kRTSize, 0);
    rt_->SetName("MainCharRT");
    rtSprite_ = engine::Sprite::Create(rt_.get());
    // The instance id keeps names apart when several previews are shown: id 42 registers
    // "UIMainChar#42".
    spriteName_ = "UIMainChar#" + std::to_string(GetInstanceID());
    engine::UISprites::Register(spriteName_, rtSprite_.get());
    if (Img) Img->SetSprite(spriteName_);
    if (Cam) {
        Cam->SetTargetTexture(rt_.get());
        Cam->SetEnabled(true);
    }
    if (engine::Camera* main = engine::Camera::main(); main && main != Cam.get()) {
        // Clears just the preview layer's bit, so the main camera doesn't draw the figure into the
        // scene as well. With layer 3 the bit is 8, and a mask of 15 becomes 7. ResetRT doesn't
        // put the bit back.
        main->SetCullingMask(main->cullingMask() & ~(1 << ProjectLayers::kCharUILayer));
    }
}

void UIMainChar::ResetRT() {
    // without its texture the camera would draw onto the screen
    if (Cam) {
        Cam->SetEnabled(false);
        Cam->SetTargetTexture(nullptr);
    }
    // The name was registered with a raw pointer to the sprite, so it has to go before the sprite
    // is destroyed.
    if (!spriteName_.empty()) engine::UISprites::Unregister(spriteName_);
    spriteName_.clear();
    if (Img) Img->SetSprite({});
    // The sprite was made from a raw pointer to the texture, so it is released first.
    rtSprite_.reset();
    rt_.reset();
}

void UIMainChar::Remove() {
    ResetRT();
    SimplePoolObj::Remove();
}

void UIMainChar::Update() {
    // Unscaled time keeps the figure moving while the game is paused.
    const float delta = engine::Time::unscaledDeltaTime();
    for (engine::SkeletonAnimation* anim : {AnimBody.get(), AnimHead.get()}) {
        if (anim && anim->valid()) anim->UpdateAnimation(delta);
    }
}
