#pragma once
// Trigger scenarios: objects with one collider each and a listener that writes every contact
// into a shared log as "receiver.Kind(other)".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"
#include "support/RuntimeFixture.h"

namespace physics_test {

inline std::vector<std::string>& Contacts() {
    static std::vector<std::string> lines;
    return lines;
}

class ContactLog : public engine::Behaviour, public engine::TriggerListener {
public:
    // when set, only colliders whose object has one of these tags are taken
    std::vector<std::string> acceptedTags;
    // runs inside every enter, after it is logged
    std::function<void(engine::Collider*)> onEnter;
    // the layers it listens to, changed at will
    std::uint32_t layers = ~0u;

    std::uint32_t TriggerLayers() const override { return layers; }

    bool AcceptsTrigger(const engine::Collider& other) const override {
        if (acceptedTags.empty()) return true;
        for (const std::string& tag : acceptedTags) {
            if (other.CompareTag(tag)) return true;
        }
        return false;
    }
    void OnTriggerEnter(engine::Collider* other) override {
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(engine::Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* kind, engine::Collider* other) {
        Contacts().push_back(name() + "." + kind + "(" + other->name() + ")");
    }
};

class PhysicsFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Contacts().clear();
    }

    // an object at (x, y) with a circle trigger and a contact log
    static engine::GameObject* Circle(const std::string& name, float x, float y, float radius = 0.5f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, y, 0.0f});
        go->AddComponent<engine::CircleCollider>()->SetRadius(radius);
        go->AddComponent<ContactLog>();
        return go;
    }

    // the contacts logged since the last call
    static std::vector<std::string> Take() {
        std::vector<std::string> lines;
        lines.swap(Contacts());
        return lines;
    }

    static std::vector<std::string> StepAndTake() {
        engine::Physics::Simulate();
        return Take();
    }
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
