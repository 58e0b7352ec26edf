#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journal.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::Ref;
using engine::Resources;
using engine::Template;
using Lines = std::vector<std::string>;

class Lifecycle : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Journal().clear();
    }

    // A template whose root carries a Recorder; configure runs on the root's recorder.
    static const Template* RecorderTemplate(const std::string& path, std::function<void(GameObject&)> configure = {}) {
        Resources::RegisterTemplate(path, [configure](GameObject& root) {
            root.AddComponent<Recorder>();
            if (configure) configure(root);
        });
        return Resources::Load<Template>(path);
    }

    // Everything journaled during a single frame.
    static Lines Frame() {
        Journal().clear();
        Frames(1);
        return Journal();
    }
};

TEST_F(Lifecycle, InstantiateRunsAwakeThenOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    const Template* prefab = RecorderTemplate("Test/A", [](GameObject& root) {
        GameObject* child = GameObject::Create("A.child");
        child->transform()->SetParent(root.transform(), false);
        child->AddComponent<Recorder>();
    });
    GameObject* a = Instantiate(prefab);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "A(Clone)");
    EXPECT_EQ(Journal(), (Lines{"A(Clone).Awake", "A(Clone).OnEnable", "A.child.Awake", "A.child.OnEnable"}));

    // the first frame has 0 fixed steps at 1/60 s (one step per 0.02 s of scaled time)
    EXPECT_EQ(Frame(), (Lines{"A(Clone).Start", "A.child.Start", "A(Clone).Update", "A.child.Update",
                              "A(Clone).LateUpdate", "A.child.LateUpdate"}));
    Lines second = Frame();
    EXPECT_EQ(second.front(), "A(Clone).FixedUpdate");
    EXPECT_EQ(std::count(second.begin(), second.end(), "A(Clone).Start"), 0);
}

TEST_F(Lifecycle, ObjectInstantiatedInsideAnotherAwakeIsFullyAwakeBeforeTheOuterOnEnable) {
    const Template* inner = RecorderTemplate("Test/Inner");
    const Template* outer = RecorderTemplate("Test/Outer", [inner](GameObject& root) {
        root.GetComponent<Recorder>()->onAwake = [inner](Recorder&) { Instantiate(inner); };
    });
    Instantiate(outer);
    EXPECT_EQ(Journal(), (Lines{"Outer(Clone).Awake", "Inner(Clone).Awake", "Inner(Clone).OnEnable",
                                "Outer(Clone).OnEnable"}));
    // within a phase, behaviours are called in the order they were enabled
    EXPECT_EQ(Frame(), (Lines{"Inner(Clone).Start", "Outer(Clone).Start", "Inner(Clone).Update",
                              "Outer(Clone).Update", "Inner(Clone).LateUpdate", "Outer(Clone).LateUpdate"}));
}

TEST_F(Lifecycle, ObjectSpawnedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    const Template* spawned = RecorderTemplate("Test/Spawned");
    const Template* spawner = RecorderTemplate("Test/Spawner", [spawned](GameObject& root) {
        root.GetComponent<Recorder>()->onUpdate = [spawned](Recorder& self) {
            if (engine::Time::frameCount() == 2) Instantiate(spawned);
            (void)self;
        };
    });
    Instantiate(spawner);
    Frames(1);
    Journal().clear();
    Lines frame2;
    Frames(1);
    frame2 = Journal();
    EXPECT_EQ(frame2, (Lines{"Spawner(Clone).FixedUpdate", "Spawner(Clone).Update", "Spawned(Clone).Awake",
                             "Spawned(Clone).OnEnable", "Spawner(Clone).LateUpdate"}));
    Lines frame3 = Frame();
    EXPECT_EQ(frame3, (Lines{"Spawned(Clone).Start", "Spawner(Clone).FixedUpdate", "Spawned(Clone).FixedUpdate",
                             "Spawner(Clone).Update", "Spawned(Clone).Update",
                             "Spawner(Clone).LateUpdate", "Spawned(Clone).LateUpdate"}));
}

TEST_F(Lifecycle, InactiveTemplateAndDisabledBehaviourHoldTheirHooksUntilSwitchedOn) {
    const Template* sleeping = RecorderTemplate("Test/Sleeping", [](GameObject& root) { root.SetActive(false); });
    GameObject* object = Instantiate(sleeping);
    EXPECT_TRUE(Journal().empty());
    Frames(2);
    EXPECT_TRUE(Journal().empty());
    object->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"Sleeping(Clone).Awake", "Sleeping(Clone).OnEnable"}));

    Journal().clear();
    const Template* disabled = RecorderTemplate("Test/Disabled", [](GameObject& root) {
        root.GetComponent<Recorder>()->SetEnabled(false);
    });
    GameObject* quiet = Instantiate(disabled);
    EXPECT_EQ(Journal(), (Lines{"Disabled(Clone).Awake"}));
    Frames(2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Disabled(Clone).Start"), 0);
    Journal().clear();
    quiet->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Journal(), (Lines{"Disabled(Clone).OnEnable"}));
    EXPECT_EQ(Frame().front(), "Disabled(Clone).Start");
}

TEST_F(Lifecycle, SetActiveFalseRunsOnDisableDownTheTreeAndTrueRunsOnEnableWithoutASecondAwake) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>();
    Journal().clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));

    // moving under an inactive parent deactivates too
    Journal().clear();
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    child->transform()->SetParent(off->transform());
    EXPECT_EQ(Journal(), (Lines{"C.OnDisable"}));
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachEveryLiveBehaviour) {
    GameObject::Create("On")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    Journal().clear();
    engine::Runtime::SetApplicationPause(true);
    engine::Runtime::SetApplicationPause(true);
    engine::Runtime::SetApplicationPause(false);
    engine::Runtime::Quit();
    EXPECT_EQ(Journal(), (Lines{"On.Pause(true)", "On.Pause(false)", "On.Quit"}));
    EXPECT_FALSE(engine::Runtime::IsRunning());
}

TEST_F(Lifecycle, FindSeesTheObjectWhoseAwakeIsRunningAndInactiveOnesOnlyWhenAsked) {
    Recorder* foundInAwake = nullptr;
    const Template* prefab = RecorderTemplate("Test/Finder", [&foundInAwake](GameObject& root) {
        root.GetComponent<Recorder>()->onAwake = [&foundInAwake](Recorder&) {
            foundInAwake = engine::FindObjectOfType<Recorder>();
        };
    });
    GameObject* made = Instantiate(prefab);
    EXPECT_EQ(foundInAwake, made->GetComponent<Recorder>());

    GameObject* hidden = GameObject::Create("Hidden");
    auto* hiddenRecorder = hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 1u);
    std::vector<Recorder*> all = engine::FindObjectsOfType<Recorder>(true);
    EXPECT_EQ(all, (std::vector<Recorder*>{made->GetComponent<Recorder>(), hiddenRecorder}));
}

TEST_F(Lifecycle, ComponentLookUpsWalkChildrenAndParentsWithTheInactiveRule) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* leafRecorder = leaf->AddComponent<Recorder>();
    auto* rootRecorder = root->AddComponent<Recorder>();

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rootRecorder);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), leafRecorder);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), leafRecorder);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), rootRecorder);
    mid->SetActive(false);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), leafRecorder);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), rootRecorder);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true), leafRecorder);
    std::vector<Recorder*> found;
    root->GetComponentsInChildren(found, true);
    EXPECT_EQ(found, (std::vector<Recorder*>{rootRecorder, leafRecorder}));
}

// A copy switched off and on again during Update every frame (given back to its pool and
// handed out again) still updates once a frame, whether it comes before or after the one
// that switches it.
TEST_F(Lifecycle, ABehaviourSwitchedOffAndOnDuringUpdateUpdatesOnceEveryFrame) {
    for (bool copyFirst : {false, true}) {
        SCOPED_TRACE(copyFirst ? "copy enabled first" : "switcher enabled first");
        engine::Runtime::ResetForTests();
        GameObject* copy = nullptr;
        GameObject* switcher = nullptr;
        if (copyFirst) copy = GameObject::Create("Copy");
        switcher = GameObject::Create("Switcher");
        if (!copyFirst) copy = GameObject::Create("Copy");
        copy->AddComponent<Recorder>();
        switcher->AddComponent<Recorder>()->onUpdate = [copy](Recorder&) {
            copy->SetActive(false);
            copy->SetActive(true);
        };
        Frames(1);
        Journal().clear();
        Frames(5);
        int updates = 0;
        for (const std::string& line : Journal()) updates += line == "Copy.Update" ? 1 : 0;
        EXPECT_EQ(updates, 5);
    }
}

// Orders put managers first in every per-frame phase whatever the enable order; equal orders
// keep the enable order, and a changed order applies from then on.
TEST_F(Lifecycle, UpdateOrderRunsLowerOrdersFirstInEveryPhase) {
    GameObject* actor = GameObject::Create("Actor");
    GameObject* late = GameObject::Create("Late");
    GameObject* manager = GameObject::Create("Manager");
    GameObject* second = GameObject::Create("Second");
    actor->AddComponent<Recorder>();
    late->AddComponent<Recorder>()->SetUpdateOrder(10);
    manager->AddComponent<Recorder>()->SetUpdateOrder(-100);
    second->AddComponent<Recorder>();
    Frames(1);
    Journal().clear();
    Frames(1, 0.02f);
    auto phase = [](const std::string& hook) {
        Lines names;
        for (const std::string& line : Journal()) {
            if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0 &&
                line[line.size() - hook.size() - 1] == '.') {
                names.push_back(line.substr(0, line.size() - hook.size() - 1));
            }
        }
        return names;
    };
    const Lines expected{"Manager", "Actor", "Second", "Late"};
    EXPECT_EQ(phase("FixedUpdate"), expected);
    EXPECT_EQ(phase("Update"), expected);
    EXPECT_EQ(phase("LateUpdate"), expected);

    second->GetComponent<Recorder>()->SetUpdateOrder(-200);
    Journal().clear();
    Frames(1);
    EXPECT_EQ(phase("Update"), (Lines{"Second", "Manager", "Actor", "Late"}));
}

class Marker : public engine::Behaviour {};
class SpecialMarker final : public Marker {};

// Typed look-ups keep a list per type: it must follow components added after it was made,
// destroyed ones (alone or with their object), and activity.
TEST_F(Lifecycle, TypedLookUpsFollowAddsDestroysAndActivity) {
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    GameObject* older = GameObject::Create("Older");
    GameObject* holder = GameObject::Create("Holder");
    auto* special = holder->AddComponent<SpecialMarker>();
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), special) << "a subclass counts";
    auto* plain = older->AddComponent<Marker>();
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(), (std::vector<Marker*>{special, plain})) << "in the order added";

    holder->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), plain);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);
    holder->SetActive(true);

    engine::Object::DestroyImmediate(special);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(), (std::vector<Marker*>{plain})) << "a component destroyed alone";
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true), (std::vector<Marker*>{plain}));

    engine::Object::Destroy(older);
    Frames(1);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true), nullptr) << "gone with its object";
    auto* fresh = GameObject::Create("Fresh")->AddComponent<SpecialMarker>();
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), fresh);
    EXPECT_EQ(engine::FindObjectOfType<SpecialMarker>(), fresh);
}

}  // namespace
}  // namespace engine_test
