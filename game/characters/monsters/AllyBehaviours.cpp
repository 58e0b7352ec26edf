/*
 * Registers the templates for the pets and the stronghold barrier and fills the hooks through
 * which other code reaches the pets. Templates only build the object; row and level are applied
 * later by SetUpAsEnemy, which is registered with MobBuilders by class name. The pet hooks go
 * through PetChar::Of first and answer false, null or nothing for a character that is not a pet.
 */
#include "characters/monsters/AllyBehaviours.h"

#include "characters/BarrierChar.h"
#include "characters/CharManager.h"
#include "characters/CharHooks.h"
#include "characters/PetChar.h"
#include "characters/monsters/Monster_BarrierStrongHold.h"
#include "characters/monsters/Monster_PetBird.h"
#include "characters/monsters/Monster_PetDragon.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "world/MobBuilders.h"
#include "world/PlayDataHooks.h"
#include "world/PlayEffect.h"
#include "world/WorldMain.h"

namespace {

// where the stage's pooled effects go (the object manager's node); the scene root without one
engine::Transform* EffectParent() {
    const auto& node = CharHooks::Get().EffectNode;
    return node ? node() : nullptr;
}

// The lambda captures nothing, since Pet is a type parameter and the name is used up in forming
// the template's name.
template <typename Pet>
void AddPet(std::string_view behaviour) {
    engine::Resources::RegisterTemplate(EnemyChar::TemplateName(behaviour), [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<Pet>();
    });
}

// Serves both classes registered below; the character must already stand at its place, as its
// current position is handed to SetByData. One that is no EnemyChar falls back to the general row
// set-up.
void SetUpAsEnemy(BaseChar& c, const MonsterInfo& row, int level) {
    if (auto* enemy = dynamic_cast<EnemyChar*>(&c)) {
        enemy->SetByData(row, level, c.Trans->position());
    } else {
        MobBuilders::SetUpFromRow(c, row, level);
    }
}

}  // namespace

void AllyBehaviours::Register() {
    AddPet<Monster_PetDragon>("PetDragon");
    AddPet<Monster_PetBird>("PetBird");
    engine::Resources::RegisterTemplate(EnemyChar::TemplateName("BarrierStrongHold"), [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<engine::CircleCollider>()->SetRadius(BarrierChar::kTriggerRadius);
        root.AddComponent<Monster_BarrierStrongHold>();
    });
    MobBuilders::RegisterClass("PetChar", SetUpAsEnemy);
    MobBuilders::RegisterClass("BarrierChar", SetUpAsEnemy);

    CharManager::GetHooks().SetPetOwner = [](BaseChar& pet, BaseChar& owner) {
        PetChar* p = PetChar::Of(&pet);
        if (!p) return false;
        p->SetOwner(&owner);
        // the player's dragon grows with the player: it takes each new level of the run
        if (auto* dragon = dynamic_cast<Monster_PetDragon*>(p)) {
            // The handler keeps a raw pointer to the dragon, so it must not run once the dragon is
            // gone.
            PlayDataHooks::LevelUp.Add(dragon, [dragon](int, int newLevel) {
                dragon->SetLevel(newLevel);
                // The level is already set at this point, so when no effect comes back only the
                // show is lost.
                if (PlayEffect* effect = PlayEffect::Create("LVUP_PET", EffectParent(), false)) {
                    effect->SetFollow(dragon->transform(), nullptr)
                        .SetPos(dragon->transform()->position())
                        .SetScale(dragon->Scale())
                        .SetSortingOrder(dragon->SortingOrder() + 1000);
                }
            });
        }
        return true;
    };
    EnemyChar::GetHooks().PetOwner = [](BaseObject* attacker) -> BaseObject* {
        PetChar* pet = PetChar::Of(attacker);
        return pet ? pet->Owner() : nullptr;
    };
    WorldMain::GetHooks().MoveNearOwner = [](BaseChar& pet) {
        if (PetChar* p = PetChar::Of(&pet)) p->MoveNearOwner(true, false);
    };
}
