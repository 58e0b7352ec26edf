#pragma once
// Singleton<T>: the base of scene managers. One instance per scene: found among the loaded
// objects or made on first use from the template "Prefab/<class name>", and gone with its
// scene. T is the deriving class itself.
//
// Hooks a manager may fill, and when they run:
// - OnAwake: when the object is created, if it is (or becomes) the instance. A second
//   object of the class created while an instance exists destroys itself (at the end of
//   the frame) and runs neither OnAwake nor OnStart.
// - OnStart: before the first update, only for the instance.
// - OnDestroyed: when the object is destroyed, duplicates included. The base forgets the
//   instance; an override must call it. A destroyed duplicate therefore empties the
//   reference too: IsValid reads false until the next Inst finds the survivor.

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "core/UtilResources.h"

template <typename T>
class Singleton : public engine::Behaviour {
public:
    // The instance, found or made from its template on first use; none when the template
    // is missing or lacks T.
    static T* Inst() {
        if (!instance) MakeInstance({});
        return instance.get();
    }

    // Keeps an existing object of type T when there is one; otherwise makes one from
    // "Prefab/<name>" (the class name for an empty name) and names it so.
    static T* MakeInstance(std::string name) {
        instance = engine::FindObjectOfType<T>();
        if (instance) return instance.get();
        if (name.empty()) name = std::string(engine::TypeName<T>());
        const std::string path = "Prefab/" + name;
        engine::GameObject* copy = Util::LoadResource(path, nullptr, true, true);
        if (!copy) {
            engine::Log::Once(engine::LogLevel::Error, "singleton:" + path, "no template for a scene manager: " + path);
            return nullptr;
        }
        instance = copy->GetComponent<T>();
        copy->SetName(name);
        engine::Log::Debug("Load prefab: " + copy->name());
        if (!instance) {
            engine::Log::Once(engine::LogLevel::Error, "singleton-type:" + path,
                              "template " + path + " lacks its manager " + std::string(engine::TypeName<T>()));
        }
        return instance.get();
    }

    // whether an instance exists; never makes one
    static bool IsValid() { return static_cast<bool>(instance); }
    static engine::Transform* Node() { return instance ? instance->transform() : nullptr; }

    static T* Create(std::string name = {}) { return name.empty() ? Inst() : MakeInstance(std::move(name)); }
    static T* Create(engine::Transform* parent, std::string name) {
        T* made = Create(std::move(name));
        if (instance) instance->transform()->SetParent(parent);
        return made;
    }

    // Destroys the instance's object at the end of the frame.
    static void Clear() {
        if (instance) engine::Destroy(instance->gameObject());
    }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroyed() { instance = nullptr; }

    void Awake() final {
        if (!instance) {
            MakeInstance({});
            OnAwake();
        } else if (instance.get() != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
        } else {
            OnAwake();
        }
    }
    void Start() final {
        if (instance.get() == static_cast<T*>(this)) OnStart();
    }
    void OnDestroy() final { OnDestroyed(); }

private:
    static inline engine::Ref<T> instance;
};
