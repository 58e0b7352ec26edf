#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "engine/base/Log.h"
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

    // The names of the objects journaled with hook, in journal order.
    static Lines Phase(const std::string& hook) {
        Lines names;
        for (const std::string& line : Journal()) {
            if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0 &&
                line[line.size() - hook.size() - 1] == '.') {
                names.push_back(line.substr(0, line.size() - hook.size() - 1));
            }
        }
        return names;
    }

    // The lines of a journal ("name.Hook") that keep(name, hook) keeps, in journal order.
    static Lines Kept(const Lines& journal, const std::function<bool(const std::string&, const std::string&)>& keep) {
        Lines kept;
        for (const std::string& line : journal) {
            const std::size_t dot = line.find('.');
            if (keep(line.substr(0, dot), line.substr(dot + 1))) kept.push_back(line);
        }
        return kept;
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

// An object whose children all keep their flag (none, or only switched-off ones) is switched
// without the walk of its subtree: the hooks and flags must be the walk's, wherever among the
// switched-off children an active one stands, and a child switched on later must find its
// parent's flag right.
TEST_F(Lifecycle, SwitchingAnObjectWithOnlyInactiveChildrenGivesTheWalksHooksAndFlags) {
    struct Case {
        const char* name;
        std::vector<bool> childrenOn;  // the children's own flags, in order
        Lines journal;                 // off, then on again
    };
    const Case cases[] = {
        {"no child", {}, {"P.OnDisable", "P.OnEnable"}},
        {"one off", {false}, {"P.OnDisable", "P.OnEnable"}},
        {"all off", {false, false, false}, {"P.OnDisable", "P.OnEnable"}},
        {"on last", {false, false, true},
         {"P.OnDisable", "C2.OnDisable", "G2.OnDisable", "P.OnEnable", "C2.OnEnable", "G2.OnEnable"}},
        {"on first", {true, false},
         {"P.OnDisable", "C0.OnDisable", "G0.OnDisable", "P.OnEnable", "C0.OnEnable", "G0.OnEnable"}},
        {"on between", {false, true, false},
         {"P.OnDisable", "C1.OnDisable", "G1.OnDisable", "P.OnEnable", "C1.OnEnable", "G1.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::ResetForTests();
        GameObject* parent = GameObject::Create("P");
        parent->AddComponent<Recorder>();
        std::vector<GameObject*> children;
        for (std::size_t i = 0; i < c.childrenOn.size(); ++i) {
            GameObject* child = GameObject::Create("C" + std::to_string(i));
            child->transform()->SetParent(parent->transform());
            child->AddComponent<Recorder>();
            // a grandchild that is on: it follows its parent, never the switched object
            GameObject* grandchild = GameObject::Create("G" + std::to_string(i));
            grandchild->transform()->SetParent(child->transform());
            grandchild->AddComponent<Recorder>();
            child->SetActive(c.childrenOn[i]);
            children.push_back(child);
        }
        Journal().clear();
        parent->SetActive(false);
        for (GameObject* child : children) EXPECT_FALSE(child->activeInHierarchy()) << child->name();
        parent->SetActive(true);
        EXPECT_EQ(Journal(), c.journal);
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->activeInHierarchy(), c.childrenOn[i]) << children[i]->name();
            EXPECT_EQ(children[i]->transform()->GetChild(0)->gameObject()->activeInHierarchy(), c.childrenOn[i]);
        }
        Journal().clear();
        for (GameObject* child : children) child->SetActive(true);
        Lines woken;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (c.childrenOn[i]) continue;
            woken.push_back("C" + std::to_string(i) + ".OnEnable");
            woken.push_back("G" + std::to_string(i) + ".OnEnable");
        }
        EXPECT_EQ(Journal(), woken);
    }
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
    const Lines expected{"Manager", "Actor", "Second", "Late"};
    EXPECT_EQ(Phase("FixedUpdate"), expected);
    EXPECT_EQ(Phase("Update"), expected);
    EXPECT_EQ(Phase("LateUpdate"), expected);

    second->GetComponent<Recorder>()->SetUpdateOrder(-200);
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Phase("Update"), (Lines{"Second", "Manager", "Actor", "Late"}));
}

// Behaviours that journal only the frame hooks their class overrides, overriding them in each
// way a class can: protected, private or public, in a base class, or calling the empty base.
void Note(const engine::Behaviour& behaviour, const char* hook) {
    Journal().push_back(behaviour.gameObject()->name() + "." + hook);
}
class UpdateOnly : public engine::Behaviour {
protected:
    void Update() override { Note(*this, "Update"); }
};
class LateOnly final : public engine::Behaviour {
private:
    void LateUpdate() override { Note(*this, "LateUpdate"); }
};
class FixedOnly final : public engine::Behaviour {
public:
    void FixedUpdate() override { Note(*this, "FixedUpdate"); }
};
class InheritedUpdate final : public UpdateOnly {};
class UpdateCallingBase final : public engine::Behaviour {
protected:
    void Update() override {
        Behaviour::Update();
        Note(*this, "Update");
    }
};
class NoFrameHooks final : public engine::Behaviour {
protected:
    void Start() override { Note(*this, "Start"); }
};

// Each phase calls exactly the behaviours whose class has its hook, in the order it called
// them when it called every live behaviour: the same scene is played once with recorders that
// have every hook and once with the classes above, and the second journal must be the first
// less the hooks those classes lack. The scene mixes update orders, a changed order, copies
// switched off and on inside a phase (they go to the end), one disabled for a frame, and a
// copy spawned during Update.
TEST_F(Lifecycle, EachPhaseReachesOnlyTheBehavioursWithItsHookInTheOrderOfAllLiveOnes) {
    enum class Kind { Update, Late, Fixed, Inherited, CallingBase, None };
    struct Member {
        const char* name;
        Kind kind;
        int order;
    };
    const Member members[] = {{"U1", Kind::Update, 0},      {"L1", Kind::Late, 0},  {"F1", Kind::Fixed, 5},
                              {"I1", Kind::Inherited, 0},   {"N1", Kind::None, 0},  {"B1", Kind::CallingBase, -3},
                              {"U2", Kind::Update, 5},      {"L2", Kind::Late, -3}, {"F2", Kind::Fixed, 0},
                              {"B2", Kind::CallingBase, 0}, {"I2", Kind::Inherited, 5}};
    auto hooksOf = [](Kind kind) -> std::vector<std::string> {
        switch (kind) {
            case Kind::Update:
            case Kind::Inherited:
            case Kind::CallingBase:
                return {"Update"};
            case Kind::Late:
                return {"LateUpdate"};
            case Kind::Fixed:
                return {"FixedUpdate"};
            case Kind::None:
                return {};
        }
        return {};
    };
    auto play = [&](bool partial) {
        engine::Runtime::ResetForTests();
        Journal().clear();
        std::vector<GameObject*> objects;
        for (const Member& member : members) {
            GameObject* object = GameObject::Create(member.name);
            engine::Behaviour* behaviour = nullptr;
            if (!partial) {
                behaviour = object->AddComponent<Recorder>();
            } else if (member.kind == Kind::Update) {
                behaviour = object->AddComponent<UpdateOnly>();
            } else if (member.kind == Kind::Late) {
                behaviour = object->AddComponent<LateOnly>();
            } else if (member.kind == Kind::Fixed) {
                behaviour = object->AddComponent<FixedOnly>();
            } else if (member.kind == Kind::Inherited) {
                behaviour = object->AddComponent<InheritedUpdate>();
            } else if (member.kind == Kind::CallingBase) {
                behaviour = object->AddComponent<UpdateCallingBase>();
            } else {
                behaviour = object->AddComponent<NoFrameHooks>();
            }
            behaviour->SetUpdateOrder(member.order);
            objects.push_back(object);
            if (objects.size() == 4) GameObject::Create("Switcher")->AddComponent<Recorder>()->onUpdate = [&objects](Recorder&) {
                const int frame = engine::Time::frameCount();
                for (int i : {0, 2, 7}) {  // U1, F1, L2: off and on again, so last of their order
                    objects[static_cast<std::size_t>(i)]->SetActive(false);
                    objects[static_cast<std::size_t>(i)]->SetActive(true);
                }
                if (frame == 3) objects[1]->SetActive(false);  // L1 misses a frame
                if (frame == 4) objects[1]->SetActive(true);
                if (frame == 3) {
                    objects.push_back(GameObject::Create("Spawned"));
                    objects.back()->AddComponent<Recorder>();
                }
            };
        }
        Frames(2, 0.02f);
        objects[3]->GetComponent<engine::Behaviour>()->SetUpdateOrder(-5);  // I1 goes first
        Frames(4, 0.02f);
        return Journal();
    };
    const Lines all = play(false);
    const Lines partial = play(true);
    const Lines expected = Kept(all, [&](const std::string& name, const std::string& hook) {
        const bool frameHook = hook == "FixedUpdate" || hook == "Update" || hook == "LateUpdate";
        bool kept = true;
        for (const Member& member : members) {
            if (name != member.name) continue;
            const std::vector<std::string> hooks = hooksOf(member.kind);
            kept = frameHook ? std::find(hooks.begin(), hooks.end(), hook) != hooks.end() : member.kind == Kind::None && hook == "Start";
        }
        return kept;
    });
    ASSERT_GT(expected.size(), 40u);
    EXPECT_EQ(partial, expected);
}

// What leaves a frame hook is logged with the hook and the object, whatever was thrown, and
// the phase goes on with the behaviours after it, frame after frame.
TEST_F(Lifecycle, AnExceptionLeavingAFrameHookIsLoggedAndThePhaseGoesOn) {
    engine::LogCapture log;
    GameObject::Create("First")->AddComponent<Recorder>()->onUpdate = [](Recorder&) {
        throw std::runtime_error("broken aim");
    };
    GameObject::Create("Odd")->AddComponent<Recorder>()->onUpdate = [](Recorder&) { throw 7; };
    GameObject::Create("Last")->AddComponent<Recorder>();
    Frames(2);
    EXPECT_EQ(Phase("Update"), (Lines{"First", "Odd", "Last", "First", "Odd", "Last"}));
    EXPECT_TRUE(log.Contains("Update of 'First' failed: broken aim"));
    EXPECT_TRUE(log.Contains("Update of 'Odd' failed"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

// A frame hook switched off at run time (a pooled copy that needs it only in some lives):
// its phase skips the behaviour while the others keep their order and its other hooks go on;
// switched on again it goes last among its order, without a second call in a phase it had;
// an order change keeps it off, and every enable switches it on again in that enable's place.
TEST_F(Lifecycle, AFrameHookSwitchedOffIsSkippedUntilSwitchedOnOrTheNextEnable) {
    using engine::Behaviour;
    GameObject* c = nullptr;
    Recorder* ra = GameObject::Create("A")->AddComponent<Recorder>();
    Recorder* rb = GameObject::Create("B")->AddComponent<Recorder>();
    Recorder* rc = (c = GameObject::Create("C"))->AddComponent<Recorder>();
    LateOnly* late = GameObject::Create("L")->AddComponent<LateOnly>();
    Frames(1);
    auto frame = [] {
        Journal().clear();
        Frames(1, 0.02f);
    };

    rb->SetFrameHooksOn(Behaviour::kUpdateHook, false);
    EXPECT_FALSE(rb->frameHookOn(Behaviour::kUpdateHook));
    EXPECT_TRUE(rb->frameHookOn(Behaviour::kLateUpdateHook));
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"A", "C"}));
    EXPECT_EQ(Phase("FixedUpdate"), (Lines{"A", "B", "C"}));
    EXPECT_EQ(Phase("LateUpdate"), (Lines{"A", "B", "C", "L"}));

    rb->SetUpdateOrder(-1);
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"A", "C"}));
    EXPECT_EQ(Phase("LateUpdate"), (Lines{"B", "A", "C", "L"}));
    rb->SetUpdateOrder(0);
    rb->SetFrameHooksOn(Behaviour::kUpdateHook, true);
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"A", "C", "B"}));
    EXPECT_EQ(Phase("LateUpdate"), (Lines{"A", "C", "L", "B"}));

    ra->onUpdate = [](Recorder& r) {
        r.SetFrameHooksOn(Behaviour::kUpdateHook, false);
        r.SetFrameHooksOn(Behaviour::kUpdateHook, true);
    };
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"A", "C", "B"})) << "switched after its call: none again in this phase";
    ra->onUpdate = nullptr;
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"C", "B", "A"}));

    rc->SetFrameHooksOn(Behaviour::kUpdateHook | Behaviour::kFixedUpdateHook, false);
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"B", "A"}));
    EXPECT_EQ(Phase("FixedUpdate"), (Lines{"A", "B"}));
    c->SetActive(false);
    c->SetActive(true);
    EXPECT_TRUE(rc->frameHookOn(Behaviour::kUpdateHook));
    frame();
    EXPECT_EQ(Phase("Update"), (Lines{"B", "A", "C"}));
    EXPECT_EQ(Phase("FixedUpdate"), (Lines{"A", "B", "C"}));

    late->SetFrameHooksOn(Behaviour::kEveryFrameHook, true);
    EXPECT_FALSE(late->frameHookOn(Behaviour::kUpdateHook)) << "its class has no Update";
    EXPECT_TRUE(late->frameHookOn(Behaviour::kLateUpdateHook));
}

// Behaviours with their activation hooks overridden in each way a class can, and one with
// neither: the engine skips the hooks a class lacks, so an override must never be missed.
class EnableOnly : public engine::Behaviour {
protected:
    void OnEnable() override { Note(*this, "OnEnable"); }
};
class InheritedEnable final : public EnableOnly {};
class DisableOnly final : public engine::Behaviour {
private:
    void OnDisable() override { Note(*this, "OnDisable"); }
};
class BothPublic final : public engine::Behaviour {
public:
    void OnEnable() override {
        Behaviour::OnEnable();
        Note(*this, "OnEnable");
    }
    void OnDisable() override { Note(*this, "OnDisable"); }
};
class NoActivationHooks final : public engine::Behaviour {
protected:
    void Start() override { Note(*this, "Start"); }
};

TEST_F(Lifecycle, ActivationHooksReachEveryClassThatHasThemHoweverItOverridesThem) {
    GameObject* parent = GameObject::Create("P");
    auto member = [parent](const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    };
    member("E")->AddComponent<EnableOnly>();
    member("I")->AddComponent<InheritedEnable>();
    member("D")->AddComponent<DisableOnly>();
    auto* both = member("B")->AddComponent<BothPublic>();
    auto* none = member("N")->AddComponent<NoActivationHooks>();
    EXPECT_EQ(Journal(), (Lines{"E.OnEnable", "I.OnEnable", "B.OnEnable"}));
    Journal().clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"D.OnDisable", "B.OnDisable", "E.OnEnable", "I.OnEnable", "B.OnEnable"}));
    Journal().clear();
    both->gameObject()->SetActive(false);  // alone, with no children
    both->gameObject()->SetActive(true);
    both->SetEnabled(false);
    none->SetEnabled(false);
    none->SetEnabled(true);
    EXPECT_EQ(Journal(), (Lines{"B.OnDisable", "B.OnEnable", "B.OnDisable"}));
    EXPECT_EQ(Frame(), (Lines{"N.Start"})) << "a class without the hooks still starts";
}

// Behaviours with the broadcast hooks overridden in each way a class can, and one with neither.
class PauseOnly : public engine::Behaviour {
protected:
    void OnApplicationPause(bool paused) override { Note(*this, paused ? "Pause(true)" : "Pause(false)"); }
};
class InheritedPause final : public PauseOnly {};
class QuitOnly final : public engine::Behaviour {
private:
    void OnApplicationQuit() override { Note(*this, "Quit"); }
};
class NoBroadcasts final : public engine::Behaviour {
protected:
    void OnEnable() override { Note(*this, "OnEnable"); }
};

// The broadcasts reach exactly the behaviours whose class has them, in the order they reached
// them when they went to every live behaviour: the same scene is played with recorders and with
// the classes above, and the second journal must be the first less what those classes lack.
// The scene mixes update orders, a changed order, copies switched off and on (they go last of
// their order), a disabled one and an inactive one.
TEST_F(Lifecycle, BroadcastsReachEveryClassThatHasThemInTheOrderOfAllLiveOnes) {
    struct Member {
        const char* name;
        engine::Behaviour* (*add)(GameObject&);  // the class of the second play
        bool pause, quit;                        // the broadcasts that class has
        int order;
    };
    const auto pauseOnly = [](GameObject& o) -> engine::Behaviour* { return o.AddComponent<PauseOnly>(); };
    const auto inherited = [](GameObject& o) -> engine::Behaviour* { return o.AddComponent<InheritedPause>(); };
    const auto quitOnly = [](GameObject& o) -> engine::Behaviour* { return o.AddComponent<QuitOnly>(); };
    const auto none = [](GameObject& o) -> engine::Behaviour* { return o.AddComponent<NoBroadcasts>(); };
    const Member members[] = {{"P1", pauseOnly, true, false, 0},  {"N1", none, false, false, 0},
                              {"Q1", quitOnly, false, true, 3},   {"I1", inherited, true, false, -2},
                              {"P2", pauseOnly, true, false, 3},  {"N2", none, false, false, -2},
                              {"Q2", quitOnly, false, true, 0},   {"I2", inherited, true, false, 0},
                              {"P3", pauseOnly, true, false, 0}};
    auto play = [&](bool partial) {
        engine::Runtime::ResetForTests();
        std::vector<engine::Behaviour*> made;
        for (const Member& member : members) {
            GameObject& object = *GameObject::Create(member.name);
            made.push_back(partial ? member.add(object) : object.AddComponent<Recorder>());
            made.back()->SetUpdateOrder(member.order);
        }
        for (std::size_t i : {0u, 3u, 6u}) {  // P1, I1, Q2: last of their order
            made[i]->gameObject()->SetActive(false);
            made[i]->gameObject()->SetActive(true);
        }
        made[7]->SetUpdateOrder(-5);              // I2 goes first
        made[8]->SetEnabled(false);               // P3 hears nothing
        made[4]->gameObject()->SetActive(false);  // nor P2
        Frames(1);
        Journal().clear();
        engine::Runtime::SetApplicationPause(true);
        engine::Runtime::SetApplicationPause(false);
        made[8]->SetEnabled(true);  // P3 back, last of order 0
        made[1]->gameObject()->SetActive(false);
        made[1]->gameObject()->SetActive(true);
        engine::Runtime::Quit();
        return Journal();
    };
    const Lines expected = Kept(play(false), [&members](const std::string& name, const std::string& hook) {
        const Member& member = *std::find_if(std::begin(members), std::end(members),
                                             [&name](const Member& m) { return name == m.name; });
        const bool none = !member.pause && !member.quit;
        return hook == "Quit" ? member.quit : hook.rfind("Pause", 0) == 0 ? member.pause : none && hook == "OnEnable";
    });
    const Lines partial = play(true);
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(partial, expected);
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
