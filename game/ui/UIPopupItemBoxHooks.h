#pragma once
// What the item-box pick-up popup (UIPopupItemBox) needs of the battle world, and where it
// reaches it. The stage's dropped item boxes implement IItemBox; the player character
// implements IItemBoxPlayer and installs MainChar; the stage's object manager installs
// DropBox, the control window AddSPUseItem, the live chat GradeItem. An empty hook counts as
// absent: no player character, no box dropped, no free quick slot, no chat line.

#include <functional>
#include <string>

#include "data/EnumsItem.h"
#include "engine/base/Vector3.h"

namespace engine {
class GameObject;
}
class BaseObject;
class DropItemBoxData;
class WeaponInfo;

// A dropped item box the player can pick up.
class IItemBox {
public:
    virtual ~IItemBox() = default;
    virtual const DropItemBoxData& Data() const = 0;
    // The box's object: once it is destroyed or given back to its pool, the popup treats
    // the box as gone (it is left out of the touched boxes).
    virtual engine::GameObject* BoxObject() const = 0;
    // Takes the box off the ground (a picked box).
    virtual void Remove() = 0;
};

// The player character as the popup compares and equips.
class IItemBoxPlayer {
public:
    virtual ~IItemBoxPlayer() = default;
    // the id of the helmet or body armour worn; empty for none
    virtual std::string GetItemID(eItemType itemType) const = 0;
    // the weapon row of the weapon in hand (its fire data's); none without one
    virtual const WeaponInfo* HeldWeapon() const = 0;
    // rounds left, and magazines, of the weapon in hand
    virtual int Ammo() const = 0;
    virtual int Magazine() const = 0;
    // equips the box's contents
    virtual void SetItem(const DropItemBoxData& data) = 0;
    // the character in the world: where sounds play and the "MAX" word floats
    virtual BaseObject* Body() = 0;
    virtual engine::Vector3 Position() const = 0;
};

struct UIPopupItemBoxHooks {
    // the player character; none while there is none
    static inline std::function<IItemBoxPlayer*()> MainChar;
    // A new box of itemID dropped on the ground at pos (with ammunition and magazines for a
    // weapon, withAmmo); no box for an id without a row.
    static inline std::function<void(const std::string& itemID, bool withAmmo, int ammo, int magazine,
                                     const engine::Vector3& pos)>
        DropBox;
    // the control window's quick slots: false when both are taken
    static inline std::function<bool(const std::string& itemID)> AddSPUseItem;
    // the live chat's reaction to a picked item, by the grade's name ("Rare")
    static inline std::function<void(const std::string& grade)> GradeItem;

    static void Clear() {
        MainChar = nullptr;
        DropBox = nullptr;
        AddSPUseItem = nullptr;
        GradeItem = nullptr;
    }
};
