#pragma once
// DontDestroy<T>: the base of persistent managers. One instance, made on first use from the
// template "Prefab/<class name>" (or an object of type T already loaded) and kept across
// scene loads until Clear. T is the deriving class itself.
//
// What a manager may rely on:
// - Only Inst (and Create) assigns the instance. OnAwake runs when the object is created,
//   before Inst has assigned it: code in OnAwake that reads Inst finds the object being made.
// - An object created while another instance exists destroys itself (end of frame) and runs
//   no hook. OnStart runs before the first update, only for the instance.
// - Clear destroys at once: IsValid is false right after, and the next Inst makes a fresh
//   object whose OnAwake runs again.
// Overrides of Awake or OnDestroy must call the base.

#include <string>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "core/UtilResources.h"

template <typename T>
class DontDestroy : public engine::Behaviour {
public:
    static T* Inst() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) instance = MakeFromTemplate();
            if (instance && engine::ObjectRegistry::Get().running()) engine::DontDestroyOnLoad(instance->gameObject());
        }
        return instance.get();
    }

    static bool IsValid() { return static_cast<bool>(instance); }
    static engine::Transform* Node() { return instance ? instance->transform() : nullptr; }

    // The same as Inst: a persistent manager has one name, its class name.
    static T* Create(const std::string& name = {}) {
        (void)name;
        return Inst();
    }

    // Destroys the instance's object at once.
    static void Clear() {
        if (instance) engine::DestroyImmediate(instance->gameObject());
    }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

    void Awake() override {
        if (instance && instance.get() != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
            return;
        }
        OnAwake();
    }
    void Start() override {
        if (instance.get() == static_cast<T*>(this)) OnStart();
    }
    void OnDestroy() override { instance = nullptr; }

private:
    static T* MakeFromTemplate() {
        const std::string name(engine::TypeName<T>());
        const std::string path = "Prefab/" + name;
        engine::GameObject* copy = Util::LoadResource(path, nullptr, true, true);
        if (!copy) {
            engine::Log::Once(engine::LogLevel::Error, "manager:" + path, "no template for a persistent manager: " + path);
            return nullptr;
        }
        copy->SetName(name);
        T* made = copy->GetComponent<T>();
        if (!made) {
            engine::Log::Once(engine::LogLevel::Error, "manager-type:" + path,
                              "template " + path + " lacks its manager " + name);
        }
        return made;
    }

    static inline engine::Ref<T> instance;
};
