#pragma once
// UIMainChar: a live preview of a playable character for the screens (character and skin
// windows, shop confirmation, unlock reveal, challenge rewards, pause window). Its body and
// head skeletons, on the object layer "CharUI", are filmed by a camera of its own into a
// render texture that an image of the window shows.
//
// Use: take one (UIMainChar::Create under a window node), Set(charID, camScale) and chain
// SetFlip; SetSkin, Play and PlayOnce change what it shows; Remove gives it back. The
// skeletons are made on the first Set and kept for the preview's life: a later Set re-skins
// them. Each Set makes a new render texture and releases the previous one; Remove and
// destruction release it too, so a preview holds at most one texture. The skeletons move on
// real time, so the preview lives while the game is paused.
//
// The stage's cameras must leave the "CharUI" layer out; InitRT takes it off the main
// camera's mask.

#include <memory>
#include <string>
#include <unordered_map>

#include "data/EnumsLook.h"
#include "engine/object/Ref.h"
#include "world/SimplePoolObj.h"

namespace engine {
class Camera;
class Image;
class RenderTexture;
class SkeletonAnimation;
class Sprite;
class Transform;
}  // namespace engine
class CharInfo;
class CharSlotInfo;
class CharSubInfo;

class UIMainChar final : public SimplePoolObj {
public:
    static constexpr int kRTSize = 512;

    engine::Ref<engine::Transform> CharNode;
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::Camera> Cam;
    const CharInfo* CharData = nullptr;
    const CharSubInfo* CharSubData = nullptr;
    engine::Ref<engine::SkeletonAnimation> AnimBody;
    engine::Ref<engine::SkeletonAnimation> AnimHead;
    std::unordered_map<eSlotType, const CharSlotInfo*> AnimSlotDic;

    // A preview under parent (a window node) from the scene's pool (a copy of its own
    // without one), its image sized width x height.
    static UIMainChar* Create(engine::Transform* parent, float width, float height);
    // the pool template "UIMainChar"; idempotent
    static void RegisterTemplate();

    // Shows the character (its skins, the idle clip, the equipped skin item) filmed at
    // camScale; an id without a row changes only the camera's size.
    UIMainChar* Set(const std::string& charID, float camScale);
    UIMainChar* SetFlip(bool flip);
    void SetSize(float width, float height);
    // the skin item's resource; empty for the character's own body skin
    void SetSkin(const std::string& resource);
    void Play(int track, const std::string& anim, bool loop);
    void PlayOnce(int track, const std::string& anim);
    void EnableHelmet(bool enabled);
    void EnableSlot(eSlotType type, bool enabled);
    const CharSlotInfo* GetSlotData(eSlotType type) const;
    void LoadAnimSlot();
    void LoadAnim();
    void InitRT();
    void ResetRT();
    void Remove() override;

    engine::RenderTexture* RT() const { return rt_.get(); }

protected:
    void Update() override;
    void OnDestroy() override { ResetRT(); }

private:
    std::unique_ptr<engine::RenderTexture> rt_;
    std::unique_ptr<engine::Sprite> rtSprite_;
    std::string spriteName_;
};
