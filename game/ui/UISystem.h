#pragma once
// UISystem: the feed of system messages of the battle status window (chain kills, bonus
// experience): the newest row on top, at most three rows, each gone after 5 s.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"

class UIItemSystem;
namespace engine {
class GameObject;
}

class UISystem final : public Singleton<UISystem> {
public:
    static constexpr std::size_t kMaxRows = 3;

    // oldest first
    std::vector<engine::Ref<UIItemSystem>> Items;

    void AddChainKill(int kill, bool crit, bool grenade);
    void AddBonusExp(int exp);
    void Add(const std::string& icon, const std::string& msg);
    void RemoveItem(UIItemSystem* row);

    // Builds the feed on root (top-left, 420 wide, rows stacked downwards): the status
    // window's template places one; "Prefab/UISystem" is the same feed on its own.
    static UISystem* Build(engine::GameObject& root);
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
};
