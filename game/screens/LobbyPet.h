#pragma once
// LobbyPet: the equipped dragon or pet standing at its lobby point, one rig looked up
// through the monster row of the item. A pooled world object ("LobbyPet").

#include <string>

#include "engine/object/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "screens/LobbyChar.h"
#include "world/BaseObject.h"

class CharSubInfo;
class MonsterInfo;
class UserItem;

class LobbyPet : public BaseObject {
public:
    engine::Ref<engine::SkeletonAnimation> Anim;
    const MonsterInfo* MonsterData = nullptr;
    const CharSubInfo* CharSubData = nullptr;
    engine::Ref<engine::SortingGroup> SG;
    LobbyChar::ClipMap AnimClipDic;

    // BaseObject
    void Init() override;
    // back to the pool, its rig destroyed
    void Remove() override;
    void SetFlip(bool flip) override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    void SetByData(const UserItem& data);
    void SetSkin(const std::string& resource);
    void Play(eAnimClipType type, int layer, bool loop);
    virtual void PlayForce(const std::string& name, int layer, bool loop);
    virtual void PlayOnce(const std::string& name, int layer, float mixDuration, float delay);
    virtual void Stop(int layer);

    // Registers the pooled template "LobbyPet".
    static void RegisterTemplate();
};
