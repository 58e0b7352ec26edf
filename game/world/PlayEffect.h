#pragma once
// PlayEffect: a pooled holder that plays one effect template by name (muzzle flashes, hits,
// skills, buffs, spawns, level-ups). Callers chain its setters after Create:
//   PlayEffect::Create(name, parent, false)->SetPos(p).SetScale(s).SetDir(d).SetSortingOrder(o);
// The holder and its effect copy are two pooled objects; Remove gives back the copy first,
// then the holder. A non-looping holder removes itself after its play time (the template's
// EffectUtil::PlayTime, 10 s without one); a looping one stays until its owner removes it.
// Every Set resets the follow target, the direction function and the sorting.

#include <functional>
#include <string>
#include <vector>

#include "data/EnumsWeapon.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class ParticleSystem;
class SortingGroup;
class Transform;
}  // namespace engine
class EffectUtil;

class PlayEffect final : public engine::Behaviour {
public:
    using DirFunc = std::function<engine::Vector3()>;

    static constexpr float kDefaultPlayTime = 10.0f;

    engine::Ref<engine::SortingGroup> SG;
    engine::Ref<EffectUtil> Util;
    float PlayTime = kDefaultPlayTime;
    engine::Ref<engine::Transform> Eff;
    engine::Ref<engine::Transform> Follow;
    DirFunc CalDir;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    std::vector<engine::Ref<engine::SortingGroup>> ChildSGList;
    bool HasChildSG = false;

    // the bone the current effect asks to follow (None without settings)
    eFireBone FollowFireBone() const;

    // A holder from the pool under parent at local zero, playing the named effect; none for
    // an empty name or without a pool. The second form always removes itself after playTime.
    static PlayEffect* Create(const std::string& effectName, engine::Transform* parent, bool loop);
    static PlayEffect* Create(const std::string& effectName, float playTime, engine::Transform* parent);

    // Fills the holder with a copy of the named template, giving back the copy it held; an
    // unknown name leaves it empty.
    void Set(const std::string& effectName);
    void Play(bool loop);
    void Play(float playTime);
    void Remove();

    // fluent setters
    PlayEffect& SetPos(const engine::Vector3& pos);
    PlayEffect& SetScale(float scale);
    // faces dir: mirrored when it points right, tilted by its pitch
    PlayEffect& SetDir(const engine::Vector3& dir);
    PlayEffect& SetSpeed(float speed);
    // one order above sortingOrder on the object layer, as a whole or through its object-layer groups
    PlayEffect& SetSortingOrder(int sortingOrder);
    PlayEffect& SetFollow(engine::Transform* follow, DirFunc calDir);
    PlayEffect& SetLayer(const std::string& layerName);
    void InitSG();

    // the pool template "PlayEffect"
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    engine::Routine _Remove(float playTime);
};
