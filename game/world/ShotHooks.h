#pragma once
// ShotHooks: what the shots ask of the stage systems that come with their own issues: the
// character registry's searches (a guided shot's retargeting, a blast's victims, the
// player character for the camera shake), the wave spawner (a fire row that names a
// monster) and the ground shadows of shots. Each system sets its hook once when it is made;
// an unset hook gives the stated fallback, so shots work in scenes and tests without them.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}
class BaseChar;

struct ShotHooks {
    // The live, valid characters not of side notTeam whose centre lies within their radius
    // plus range of pos, nearest first (CharManager::Find). Unset: none.
    std::function<void(const engine::Vector3& pos, float range, int notTeam, std::vector<BaseChar*>& out)> FindEnemies;
    // Every valid, live, targetable character of any side whose position lies within its
    // radius plus range of pos, whether in view or not (CharManager::Find<BaseChar>).
    // Unset: none.
    std::function<void(const engine::Vector3& pos, float range, std::vector<BaseChar*>& out)> FindAround;
    // The player character (CharManager::MainCharInst). Unset: none.
    std::function<BaseChar*()> MainChar;
    // A monster of a fire row at pos, shown with its spawn clip, counted in the wave's total
    // (SpawnManager::SpawnMob). Unset: GameUtil::CreateMob with updates on.
    std::function<void(const std::string& mobID, int level, const engine::Vector3& pos)> SpawnMob;
    // A pooled ground shadow of that size at pos under the object manager (Shadow::Create).
    // Unset: shots fly without a shadow.
    std::function<engine::Transform*(const engine::Vector3& size, const engine::Vector3& pos)> CreateShadow;

    static ShotHooks& Get();
    // every hook unset again (tests)
    static void Reset();
};
