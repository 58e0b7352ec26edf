#pragma once
// AnimTool: the developers' preview of a character rig, in a scene of its own ("AnimTool",
// opened with `onair --scene AnimTool`; the game's screens never open it). At its start it
// brings up what tables, sprites and pooled objects need outside the normal start-up (the
// "Game.2x" atlas, the data tables, the profile, the atlas manager, the world pool), then
// loads the rig: AnimAsset with the sprite collection SC_Char at half scale, wearing SkinName,
// as a battle character set up straight from the rig (BaseChar::SetByTool). Each slot's current
// attachment is logged as "<slot>.<attachment>". It stands and walks with the rig's "idle" and
// "run" clips when it has them. W, A, S and D walk it (summed, not
// normalised: W with D walks (1, 1)), the camera follows it, R loads it again.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"

class BaseChar;

class AnimTool final : public Singleton<AnimTool> {
public:
    static constexpr const char* kScene = "AnimTool";

    // the rig to preview (a skeleton data asset), its sprite collection and skin
    std::string AnimAsset = "Goblin_SkeletonData";
    std::string SC_Char = "SC_Monster_Goblin";
    std::string SkinName = "default";
    // not used by the preview
    std::string Helmet, Backpack, Weapon_1, Weapon_2;

    // none before the first load
    BaseChar* MyChar() const { return myChar_.get(); }
    // the slot lines of the last load, as logged
    const std::vector<std::string>& SlotLines() const { return slotLines_; }

    void OnLoadChar();
    // the previous preview character's object destroyed
    void ClearData();

    // the scene "AnimTool": a camera that follows the preview, and the tool
    static void BuildScene();

protected:
    void OnStart() override;
    void Update() override;

private:
    engine::Ref<BaseChar> myChar_;
    std::vector<std::string> slotLines_;
};
