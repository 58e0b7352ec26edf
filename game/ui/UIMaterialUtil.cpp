/*
 * Builds the interface's shared materials when its manager starts and hands them out by type. Get
 * registers the template, reaches the manager through Inst and looks the type up in the manager's
 * map. Callers share one material, so a change made to it shows on everything drawn with it.
 */
#include "ui/UIMaterialUtil.h"

#include "engine/object/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "world/GameColor.h"

namespace {

const char* const kTemplate = "Prefab/UIMaterialUtil";

// every visible pixel in "_Color"
const engine::Shader* UIColorShader() {
    // The lookup comes first so that a manager started later reuses the shader already registered
    // under this name.
    if (const engine::Shader* shader = engine::Shader::Find("UI/Color")) return shader;
    return engine::Shader::Register("UI/Color", engine::ShaderEffect::SingleColor, engine::Shader::StandardProperties());
}

}  // namespace

void UIMaterialUtil::RegisterTemplate() {
    if (engine::Resources::HasTemplate(kTemplate)) return;
    engine::Resources::RegisterTemplate(kTemplate,
                                        [](engine::GameObject& root) { root.AddComponent<UIMaterialUtil>(); });
}

std::shared_ptr<engine::Material> UIMaterialUtil::Get(UIMaterialType type) {
    RegisterTemplate();
    UIMaterialUtil* util = Inst();
    if (!util) return nullptr;
    // find, not operator[], so that asking for a type without a material leaves no empty entry in
    // the map.
    const auto found = util->Materials.find(type);
    return found != util->Materials.end() ? found->second : nullptr;
}

void UIMaterialUtil::OnStart() { CreateUIColor(); }

void UIMaterialUtil::CreateUIColor() {
    auto material = engine::Material::Create(UIColorShader());
    material->SetColor("_Color", GameColor::DisableItem);
    Materials[UIMaterialType::DisableColor] = std::move(material);
}
