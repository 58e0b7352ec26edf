#pragma once
// UIMaterialUtil: the shared materials of the interface, made once per scene when its
// manager starts: DisableColor, the dark tint of items the profile does not own.

#include <memory>
#include <unordered_map>

#include "core/EnumUtil.h"
#include "core/Singleton.h"
#include "engine/render/Material.h"

ONAIR_ENUM(UIMaterialType, DisableColor = 0)

class UIMaterialUtil final : public Singleton<UIMaterialUtil> {
public:
    std::unordered_map<UIMaterialType, std::shared_ptr<engine::Material>> Materials;

    // The scene's material of that type (its manager made on first use); none before the
    // manager started or for a type without one.
    static std::shared_ptr<engine::Material> Get(UIMaterialType type);
    // the template "Prefab/UIMaterialUtil"; idempotent
    static void RegisterTemplate();

    void CreateUIColor();
    void CreateMaterials() { CreateUIColor(); }

protected:
    void OnStart() override;
};
