#pragma once
// The template "Prefab/<class name>" of a manager that needs nothing set on it: one object
// with the manager's component, registered on first need. PlainDontDestroy<T> is the
// persistent-manager base of such managers: its Inst makes the template when there is none.

#include <string>

#include "core/DontDestroy.h"
#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

template <typename T>
void EnsurePlainTemplate() {
    const std::string path = "Prefab/" + std::string(engine::TypeName<T>());
    if (engine::Resources::HasTemplate(path)) return;
    engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
}

template <typename T>
class PlainDontDestroy : public DontDestroy<T> {
public:
    static T* Inst() {
        if (!DontDestroy<T>::IsValid()) EnsurePlainTemplate<T>();
        return DontDestroy<T>::Inst();
    }
};
