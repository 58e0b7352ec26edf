#pragma once
// UIWindowSelectWeapon: the weapon choice before the first stage. Every showing draws three
// of the profile's unlocked weapons, kept in the list's order; picking a card makes it the
// run's weapon and closes the window (the stage flow waits for that, then makes the player
// character). The back key does not close it: the choice must be made.

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class Label;
}
class UIItemSelectWeapon;

class UIWindowSelectWeapon final : public UIWindow {
public:
    static constexpr int kChoices = 3;

    std::vector<std::string> Datas;
    std::vector<engine::Ref<UIItemSelectWeapon>> Items;
    // the weapon type under each card
    std::vector<engine::Ref<engine::Label>> Types;

    // Registers the window's template under "UI/Windows/UIWindowSelectWeapon".
    static void RegisterTemplate();

    void Show() override;
    // fills card index with Datas[index]; nothing for an index outside either
    void UpdateItem(int index);

private:
    void OnPick(const std::string& weaponID);
};
