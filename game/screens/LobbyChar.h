#pragma once
// LobbyChar: a character of the roster standing in its lobby slot, drawn by a body and a
// head rig playing the same clips. A tap selects it (it walks a step forward, faces right
// and says a line); Play runs it off to the exit in three legs. A pooled world object
// ("LobbyChar") with a touch collider tagged "lobby_char".

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/EnumsItem.h"
#include "data/EnumsLook.h"
#include "engine/base/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "profile/UserChar.h"
#include "world/BaseObject.h"

class CharInfo;
class CharSlotInfo;
class CharSubInfo;
class StringDialog;

class LobbyChar : public BaseObject {
public:
    using Callback = std::function<void()>;
    using ClipMap = std::unordered_map<eAnimClipType, std::string>;
    // The rigs are drawn at their stage size; the lobby's diorama shows them at this share
    // of it (a character at its scale 2 stands about 1.9 units tall).
    static constexpr float kRigScale = 0.35f;

    engine::Ref<engine::SkeletonAnimation> AnimBody;
    engine::Ref<engine::SkeletonAnimation> AnimHead;
    // set on the template: the progress of the select walk and of the run's first leg
    engine::AnimationCurve CurveSelect;
    engine::AnimationCurve CurveRun;
    UserChar UserCharData;
    const CharInfo* CharData = nullptr;
    const CharSubInfo* CharSubData = nullptr;
    engine::Ref<engine::SortingGroup> SG;
    float AnimSpeed = 1.0f;
    engine::Vector3 DefaultPos;
    engine::Ref<StringDialog> MyDialog;
    std::unordered_map<eSlotType, const CharSlotInfo*> AnimSlotDic;
    ClipMap AnimClipDic;
    std::optional<engine::Coroutine> MoveRoutine;
    bool IsMoving = false;
    float MoveFootTime = 0.0f;

    // BaseObject
    void Init() override;
    void SetFlip(bool flip) override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // building and looks
    void SetByData(const UserChar& data);
    void UpdateSkin();
    // the skin item's resource, or the character's own skin for none
    void SetSkin(const std::optional<std::string>& resource);
    void EnableHelmet(bool enabled);
    void EnableSlot(eSlotType type, bool enabled);
    const CharSlotInfo* GetSlotData(eSlotType type) const;
    std::optional<std::string> GetSlotName(eSlotType type) const;

    // selection and the exit run
    void SetSelect(bool selected);
    void PlaySelect(bool select);
    // The exit run: to the exit, a jump, then down under an opened parachute.
    void PlayRun(const engine::Vector3& to, Callback callback);
    std::string GetSelectText() const;
    // Starts a move, replacing a running one (whose callback then never comes).
    void MoveAI(const engine::Vector3& pos, const engine::AnimationCurve& curve, float speed, bool isFootSound, Callback callback);
    void UpdateSorting();
    void UpdateMoveFootSound();

    // animation, on both rigs
    void Play(eAnimClipType type, int layer, bool loop);
    void Play(const std::string& name, int layer, bool loop);
    bool IsPlaying(const std::string& name, int layer);
    virtual void PlayForce(const std::string& name, int layer, bool loop);
    void PlayForce(eAnimClipType type, int layer, bool loop);
    virtual void PlayOnce(const std::string& name, int layer, float mixDuration, float delay);
    void PlayOnce(eAnimClipType type, int layer, float mixDuration, float delay);
    virtual void Stop(int layer);
    virtual void SetSpeed(float speed, int layer);
    void PauseAnim(bool pause);
    static void SetAnimationTime(engine::SkeletonAnimation* anim, int layer, float rate);

    // The clip names of a character's clip set: each role's clip path, the first row of a
    // role winning; empty names skipped.
    static ClipMap LoadAnimClip(const CharSubInfo* sub);
    // The speech key's name part of a character id ("1" LEO ... "7" ANGOTH; empty otherwise).
    static std::string NameCode(const std::string& charID);

    // Registers the pooled template "LobbyChar".
    static void RegisterTemplate();

protected:
    virtual engine::Routine _MoveAI(engine::Vector3 to, engine::AnimationCurve curve, float speed, bool isFootSound,
                                    Callback callback);

private:
    void OpenParachute();
    void LoadAnimSlot();
    void LoadAnim();
    void ClearAnim();
};
