#pragma once
// ObjectManager: the stage's object manager, a scene singleton at the world origin whose
// node holds the stage's pooled world objects (projectiles, shells, effects) and whose
// routines time the shots around them: an attack step's fire events, the bursts that empty
// a magazine, the bombs of a fixed-point magazine, and the follow-up shots a projectile
// fires from itself. Stopping all of its routines ends every pending shot.
//
// Node() is the parent of the stage's spawned objects; none (the scene root) while the
// stage has no object manager, so shots and shells work in scenes without one.
//
// A pending fire event or burst holds its character by pool handle and fires nothing once
// the character has gone back to its pool (a reused character is never fired from by the
// old step); the fire pattern it was given must live as long as the character. Beyond that
// the routines run to their end, guarded only by the live check where one was asked for.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "data/EnumsLook.h"
#include "data/EnumsWeapon.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/base/Color.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class ScreenVignette;
}
class BaseChar;
class BaseDropItem;
class BaseObject;
class BoxChar;
class Cargo;
class FireData;
class FireProjectileData;
class MonsterInfo;
class MonsterLvInfo;
class OptionData;
class PlayEffect;
class PlayFireData;
class Projectile;
class SkillInfo;

class ObjectManager final : public Singleton<ObjectManager> {
public:
    // The stage's instance, made from "Prefab/ObjectManager" (registered on first need).
    static ObjectManager* Inst();
    static void RegisterTemplate();
    ~ObjectManager() override;

    // ---- fire ----
    // A monster's attack step: its owner, clip, time, pattern, event times, live check and move.
    void PlayFire(const PlayFireData& data);
    // One attack step: the attack clip on the attack track (stretched to animTime with
    // useAnimSpeed), the attack effect, the curve move, the aim, then one fire of the
    // pattern at each event time. Nothing when the live check fails at the start.
    void PlayFire(BaseChar* c, eAnimClipType clipType, float animTime, bool useAnimSpeed, FireData* fireData,
                  std::span<const float> eventTimes, bool checkLive, const engine::AnimationCurve* moveCurve,
                  const engine::Vector3& moveDir);
    // the weapon's attack effect on the character and its attack sound
    static void PlayAttackFX(BaseChar* c, const FireData* fireData);
    // One fire of the pattern from the character's fire bones, with the muzzle flash, the
    // fire sound and the ejected shell; false when the pattern hands out nothing.
    static bool Fire(BaseChar* c, FireData& data);
    // As Fire, every shot starting at fixPoint with the given damage.
    static bool Fire(BaseChar* c, FireData& data, int damage, const engine::Vector3& fixPoint);
    // After delay seconds, a magazine of fixed-point fires, one every fire rate.
    void FireAll(BaseChar* c, FireData* data, int damage, const engine::Vector3& targetPos, float delay);
    // A magazine of attack clips (none for the clip None) with a fire event each.
    void PlayFireAll(BaseChar* c, eAnimClipType clipType, FireData* fireData, float eventTime, bool checkLive);
    // The next group of a projectile's follow-up pattern, fired from the projectile's
    // position along its direction with its damage; false when data is null or hands out
    // nothing. Static: a follow-up fires with or without a manager in the scene.
    static bool FireProjectile(Projectile* p, FireProjectileData* data);

    // ---- drops (see ObjectManagerDrop.cpp) ----
    // One drop flown from pos (the item-box popup's exchange).
    void Drop(const engine::Vector3& pos, BaseDropItem* drop);
    // A killed monster's gold, equipment, item and chest drops, in that order.
    void Drop(const engine::Vector3& pos, const MonsterInfo& monsterData, const MonsterLvInfo* monsterLvData,
              int goldNum);
    // The drops leave one by one, 0.2 s apart, from pos moved into the walkable rectangle,
    // each landing 0.2 to 1.2 units from it, inside the rectangle.
    void Drop(const engine::Vector3& pos, const std::vector<BaseDropItem*>& drops);
    // An opened reward box's drops by its row's reward type: its gold, its chest draws or
    // its equipment; nothing for another type.
    void DropByBox(BoxChar& box);

    // ---- fly-overs (see ObjectManagerFlyOver.cpp); w is the camera's view width ----
    // The player's plane: from (w/2, w/2) below-left of center to (w, w) above-right of it in 4 s.
    Cargo* SpawnCargoPlayer(const engine::Vector3& center);
    // An enemy plane after delay seconds, on a path fixed now: from (w, w) below-left of the
    // view's centre to (2w, 2w) above-right of it in 4 s, its sound 1 s after it appears.
    void SpawnCargoOrc(float delay);
    // The bomber crosses the view 2 units above targetPos in 1.35 s; a quarter of the way
    // across its bombs start falling on targetPos, a magazine of the bombing pattern at the
    // owner's level's bombing damage.
    void SpawnBoomberDragon(BaseChar* owner, const engine::Vector3& targetPos);
    // the bomber's pattern, made on the first run
    FireData* BoomberDragon() const { return boomberDragon_.get(); }

    // ---- the stage's view (see ObjectManagerScan.cpp) ----
    // the high quality option is on (the vignette, the weather)
    bool HighSpec = true;
    // the screen's vignette, shown on the high quality option
    engine::Ref<engine::ScreenVignette> PostEffector;
    // the targetable map objects in view, refreshed by the scan
    std::vector<engine::PoolRef<BaseObject>> InCameraObjs;
    // the frames between two scans at a target frame rate: a third of a second, at least 1
    static int ScanInterval(int targetFrameRate);
    void RecordInCameraObjs();
    // the scanned objects closer than radius to center (strictly)
    std::vector<BaseObject*> FindObjs(const engine::Vector3& center, float radius) const;
    // the scanned objects whose centre lies in the arc
    std::vector<BaseObject*> FindObjs(const engine::Vector3& center, const engine::Vector3& forward, float radius,
                                      float angle) const;
    // the map's vignette colour, on the high quality option
    void InitVignette(const engine::Color& vignetteColor);

    // ---- skills (see ObjectManagerSkill.cpp) ----
    // A used skill: who used it, its row and the game time of the use.
    class PlaySkillData {
    public:
        engine::PoolRef<BaseChar> Owner;
        const SkillInfo* Data = nullptr;
        float StartTime = 0.0f;

        // none for a skill id without a row
        static std::optional<PlaySkillData> Create(BaseChar* owner, const std::string& skillID);
        bool IsDuration() const;
        bool IsCoolTime() const;
    };
    // the used skills per owner (its engine instance id), until their cool-down ends
    std::unordered_map<int, std::vector<PlaySkillData>> PlaySkillDataDic;

    // Uses the skill: false (nothing happens) for an owner that is not valid, a skill id
    // without a row, or a skill of the owner still in its duration or cool-down. A use
    // heals, summons, clears bullets ("20005") and buffs as its row says.
    bool PlaySkill(BaseChar* owner, const std::string& skillID);
    // drops the entries whose owner has gone or whose cool-down is over
    void UpdateSkill();
    // the buff with the options of a value above 0
    static void PlayBuff(BaseChar* c, const std::string& buffID, float duration, std::vector<OptionData> options);

    // ---- the stage ----
    // The stage change: every routine of the manager stops (pending fire events, bursts,
    // drops, summon timers, plane timers), the stage's summons are removed and every drop,
    // projectile and pooled prop under it goes back to the pool. Nothing without a manager.
    static void ClearObj();
    // the main camera's size for the current stage
    void InitCam();
    // The world's hooks into the manager (kills dropping, the popup's exchange box, the
    // player's pick-up trigger and parachute, the planes and the bomber, the skill buttons,
    // the stage flow's camera and clearing); each does nothing while the scene has no
    // manager.
    static void InstallHooks();

protected:
    void OnAwake() override;
    // the scan three times a second, the skill bookkeeping every frame
    void Update() override;

private:
    static void FollowPoint(PlayEffect& fx, BaseChar* c, engine::Transform* point);
    void PlaySkill(const PlaySkillData& data);
    engine::Routine _SpawnSummoned(engine::PoolRef<BaseChar> summoned, engine::PoolRef<BaseChar> owner, float duration);
    engine::Routine _SpawnCargo(std::string cargoName, float delay, engine::Vector3 from, engine::Vector3 to);
    engine::Routine _Drop(engine::Vector3 pos, std::vector<engine::PoolRef<BaseDropItem>> drops);

    static bool LiveCheck(const engine::PoolRef<BaseChar>& c, bool checkLive);
    // muzzle flash, fire sound and shell of one fire, on the bone of its last row
    static void PlayFireFX(BaseChar* c, const FireData& data, eFireBone bone);
    engine::Routine _PlayFireEvent(engine::PoolRef<BaseChar> c, FireData* fireData, float t, bool checkLive);
    engine::Routine _FireAll(engine::PoolRef<BaseChar> c, FireData* data, int damage, engine::Vector3 targetPos,
                             float delay);
    engine::Routine _PlayFireAll(engine::PoolRef<BaseChar> c, eAnimClipType clipType, FireData* fireData,
                                 float eventTime, bool checkLive);

    std::unique_ptr<FireData> boomberDragon_;
    // the summons of the stage, taken away when it is cleared
    std::vector<engine::PoolRef<BaseChar>> summoned_;
};
