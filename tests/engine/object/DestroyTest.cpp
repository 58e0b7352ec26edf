/*
 * Pins what destroying objects and components does: which hooks run and in what order, when a Ref
 * turns false, and what stays usable meanwhile. Recorder components write their hooks into the
 * shared Journal, while callbacks such as onUpdate let a test destroy things from inside a hook.
 * Tests then run frames and compare the journal and the Refs. In a running runtime Destroy waits
 * for the end of the frame, whereas DestroyImmediate runs the hooks before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Routine.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using Lines = std::vector<std::string>;

class Destruction : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The journal is one static list for the whole process, so lines of an earlier test would
        // otherwise still be in it.
        Journal().clear();
    }

    static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        // Behaviours are called in the order they were enabled, so making parents before their
        // children gives the parent-first order the tests expect.
        if (parent) object->transform()->SetParent(parent->transform());
        object->AddComponent<Recorder>();
        return object;
    }
};

TEST_F(Destruction, DeferredDestroyKeepsTheObjectAliveUntilTheEndOfTheFrame) {
    GameObject* victim = Make("V");
    Ref<GameObject> ref = victim;
    Ref<Recorder> part = victim->GetComponent<Recorder>();
    // This frame gets Start out of the way, so that the journal holds only the frame under test.
    Frames(1);
    Journal().clear();

    victim->GetComponent<Recorder>()->onUpdate = [](Recorder& self) { engine::Destroy(self.gameObject()); };
    GameObject* watcher = Make("W");
    bool aliveInLateUpdate = false;
    // Sampled in W's Update, which follows V's because V was enabled first: Destroy has been
    // called by then, but the frame is not over.
    watcher->GetComponent<Recorder>()->onUpdate = [&](Recorder&) { aliveInLateUpdate = static_cast<bool>(ref); };
    Frames(1);
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(part);
    // A Ref whose object is gone equals nullptr but is not unset, so IsUnset tells a destroyed
    // target from one that was never assigned.
    EXPECT_FALSE(ref.IsUnset());
    EXPECT_TRUE(ref == nullptr);
    // the hooks ran at the end of that frame, after LateUpdate
    auto late = std::find(Journal().begin(), Journal().end(), "V.LateUpdate");
    auto disable = std::find(Journal().begin(), Journal().end(), "V.OnDisable");
    ASSERT_NE(disable, Journal().end());
    // If LateUpdate were missing, late would be the end of the journal and this comparison would
    // fail too.
    EXPECT_LT(late, disable);
    EXPECT_EQ(*(disable + 1), "V.OnDestroy");
}

TEST_F(Destruction, ImmediateDestroyOfAnAncestorFromAChildsUpdateIsSafe) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    Make("Grandchild", child);
    Ref<GameObject> rootRef = root;
    Frames(1);
    Journal().clear();
    child->GetComponent<Recorder>()->onUpdate = [root](Recorder& self) {
        engine::DestroyImmediate(root);
        // still running inside the destroyed child: its own state stays readable
        Journal().push_back(self.gameObject()->name() + " still readable");
    };
    Frames(1);
    EXPECT_FALSE(rootRef);
    // Grandchild has no Update, since it was destroyed before its turn. OnDisable runs down the
    // whole tree before the first OnDestroy, and the last line shows that all of this happened
    // inside the DestroyImmediate call.
    EXPECT_EQ(Journal(), (Lines{"Root.FixedUpdate", "Child.FixedUpdate", "Grandchild.FixedUpdate", "Root.Update",
                                "Child.Update", "Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable",
                                "Root.OnDestroy", "Child.OnDestroy", "Grandchild.OnDestroy", "Child still readable"}));
    EXPECT_EQ(engine::ObjectRegistry::Get().LiveObjectCount(), 0);
}

TEST_F(Destruction, AnObjectMayDestroyItselfFromItsOwnAwake) {
    // AddComponent on a live object runs Awake at once, before onAwake could be set. A template
    // sets the action while it is being built, and Awake runs later on the instantiated copy.
    engine::Resources::RegisterTemplate("Test/Deferred", [](GameObject& root) {
        root.AddComponent<Recorder>()->onAwake = [](Recorder& self) { engine::Destroy(self.gameObject()); };
    });
    engine::Resources::RegisterTemplate("Test/Immediate", [](GameObject& root) {
        root.AddComponent<Recorder>()->onAwake = [](Recorder& self) { engine::DestroyImmediate(self.gameObject()); };
    });
    GameObject* deferred = engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Deferred"));
    ASSERT_NE(deferred, nullptr);
    Ref<GameObject> deferredRef = deferred;
    // With the deferred destroy, Instantiate still returns a usable object, which lives until the
    // end of the frame.
    EXPECT_TRUE(deferredRef);
    Frames(1);
    EXPECT_FALSE(deferredRef);

    Journal().clear();
    GameObject* immediate = engine::Instantiate(engine::Resources::Load<engine::Template>("Test/Immediate"));
    // An object that destroys itself at once in Awake makes Instantiate return null, so callers
    // have to expect that. It was never enabled, so OnDestroy comes without OnEnable or OnDisable.
    EXPECT_EQ(immediate, nullptr);
    EXPECT_EQ(Journal(), (Lines{"Immediate(Clone).Awake", "Immediate(Clone).OnDestroy"}));
}

TEST_F(Destruction, DestroyingAComponentRemovesOnlyThatComponent) {
    GameObject* object = Make("Holder");
    auto* recorder = object->GetComponent<Recorder>();
    Ref<Recorder> ref = recorder;
    engine::DestroyImmediate(recorder);
    EXPECT_FALSE(ref);
    // The look-up stops finding the component at once, even before a frame has run.
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());
    Frames(1);
    EXPECT_EQ(object->components().size(), 1u);  // the transform

    // The capture has to exist before the call, because the refusal to destroy a transform shows
    // only as a log message and a surviving object.
    engine::LogCapture log;
    engine::DestroyImmediate(object->transform());
    EXPECT_TRUE(log.Contains("transform"));
    EXPECT_FALSE(object->IsDestroyed());
}

// journals its activation hooks under its own label, so several on one object tell apart
class Labelled : public engine::Behaviour {
public:
    // Set after AddComponent returns, when the first OnEnable has already run with an empty label;
    // the tests clear the journal before they compare.
    std::string label;

protected:
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
};

TEST_F(Destruction, ADestroyedBehaviourGetsNoActivationHooksWhileItsMemoryLastsNorAfter) {
    GameObject* object = GameObject::Create("Holder");
    for (const char* label : {"a", "b", "c"}) object->AddComponent<Labelled>()->label = label;
    std::vector<Labelled*> behaviours;
    object->GetComponents(behaviours);
    ASSERT_EQ(behaviours.size(), 3u);
    // The components come in the order they were added, so index 1 is b.
    engine::DestroyImmediate(behaviours[1]);
    Journal().clear();

    object->SetActive(false);  // b's memory is still there
    object->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "c.OnDisable", "a.OnEnable", "c.OnEnable"}));

    Frames(1);  // b is freed
    object->AddComponent<Labelled>()->label = "d";
    Journal().clear();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"a.OnDisable", "c.OnDisable", "d.OnDisable", "a.OnEnable", "c.OnEnable", "d.OnEnable"}));
}

TEST_F(Destruction, DestroyOutsideARunningRuntimeActsAtOnce) {
    GameObject* object = Make("Now");
    Ref<GameObject> ref = object;
    // When the runtime is not running there is no end of frame to wait for, so Destroy must finish
    // before it returns.
    engine::ObjectRegistry::Get().SetRunning(false);
    engine::Destroy(object);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
}

TEST_F(Destruction, RefsCompareByLivenessAndUpcast) {
    Ref<Recorder> unset;
    EXPECT_TRUE(unset.IsUnset());
    EXPECT_TRUE(unset == nullptr);
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    Ref<Recorder> ra = a->GetComponent<Recorder>();
    Ref<engine::Behaviour> asBase = ra;
    EXPECT_TRUE(asBase == ra);
    Ref<Recorder> rb = b->GetComponent<Recorder>();
    EXPECT_TRUE(ra != rb);
    // ra and rb differed while their objects lived; once both are gone each counts as null and
    // they compare equal, so a Ref does not keep its identity past its target.
    engine::DestroyImmediate(a);
    engine::DestroyImmediate(b);
    EXPECT_TRUE(ra == rb);  // both absent
    EXPECT_FALSE(asBase);
}

TEST_F(Destruction, ADyingObjectCannotBeMovedOutOfItsTree) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObject* refuge = Make("Refuge");
    Ref<GameObject> childRef = child;
    engine::LogCapture log;
    // a destruction hook that tries to save a child: refused, the child goes with its parent
    struct Rescuer : engine::Behaviour {
        Transform* child = nullptr;
        Transform* refuge = nullptr;
        // Hooks run parent first, so the child is still in memory here but already marked as
        // dying, and SetParent refuses and logs.
        void OnDestroy() override { child->SetParent(refuge); }
    };
    auto* rescuer = root->AddComponent<Rescuer>();
    rescuer->child = child->transform();
    rescuer->refuge = refuge->transform();
    engine::DestroyImmediate(root);
    EXPECT_FALSE(childRef);
    // Had the move gone through, the refuge would be left with a child that is being destroyed.
    EXPECT_EQ(refuge->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("being destroyed"));
}

}  // namespace
}  // namespace engine_test
