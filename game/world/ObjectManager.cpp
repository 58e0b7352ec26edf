#include "world/ObjectManager.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kTemplate = "Prefab/ObjectManager";

}  // namespace

ObjectManager* ObjectManager::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) {
        RegisterTemplate();
    }
    return Singleton::Inst();
}

void ObjectManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<ObjectManager>(); });
}
