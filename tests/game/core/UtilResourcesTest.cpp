/*
 * Runs the loading, destroying, switching, lookup and coroutine helpers on real objects in a
 * started runtime. The fixture registers one template with a Counter and a placement, and Node
 * builds small hierarchies for the searches. Frames advances the runtime, which is when delayed
 * destruction takes effect and waiting routines continue. Tests that need a target gone at once
 * use DestroyImmediate, and hold a Ref to see that it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UtilResources.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Counts the activation hooks it receives.
class Counter : public engine::Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class Marker : public engine::Behaviour {};

class UtilResources : public testing_support::RuntimeFixture {
protected:
    // The base set-up runs first so that the runtime is ready before the template is registered.
    // Position, scale and rotation all differ from their defaults, so a load that resets one of
    // them can be told from a load that keeps it.
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Resources::RegisterTemplate("Prefab/Placed", [](GameObject& root) {
            root.AddComponent<Counter>();
            root.transform()->SetLocalPosition({3, 4, 0});
            root.transform()->SetLocalScale({2, 2, 1});
            root.transform()->SetLocalEulerAngles({0, 0, 30});
        });
    }

    // Passing false keeps the child's local placement when it is attached, so its world position
    // follows the parent. A null parent leaves the object at the top level.
    static GameObject* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
};

TEST_F(UtilResources, LoadResourcePlacesUnderTheParentKeepingOrResettingThePlacement) {
    GameObject* parent = Node("Parent");
    parent->transform()->SetPosition({10, 0, 0});

    // The third argument keeps the template's world position. Under a parent at x 10, world x 3 is
    // local x -7.
    GameObject* kept = Util::LoadResource("Prefab/Placed", parent->transform(), true, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_TRUE(kept->transform()->position() == Vector3(3, 4, 0));  // world position kept
    EXPECT_TRUE(kept->transform()->localPosition() == Vector3(-7, 4, 0));

    Counter* reset = Util::LoadResource<Counter>("Prefab/Placed", parent->transform(), false, true);
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->transform()->localPosition() == Vector3::zero());
    EXPECT_TRUE(reset->transform()->localScale() == Vector3::one());
    EXPECT_NEAR(reset->transform()->localEulerAngles().z, 30.0f, 1e-3f);  // rotation untouched
    EXPECT_FALSE(reset->gameObject()->activeSelf());
    // The last argument false switches the new instance off through the usual path, so its disable
    // hook runs once.
    EXPECT_EQ(reset->disables, 1);

    int before = engine::ObjectRegistry::Get().LiveObjectCount();
    EXPECT_EQ(Util::LoadResource("Prefab/Missing", parent->transform(), true, true), nullptr);
    EXPECT_EQ(Util::LoadResource<Marker>("Prefab/Placed", nullptr, true, true), nullptr);  // lacks the component
    // Destruction may wait for the end of the frame, so the count is compared after one has
    // passed. An instance made before its component was found missing must not stay behind.
    Frames(1);
    EXPECT_EQ(engine::ObjectRegistry::Get().LiveObjectCount(), before);

    // Once the registry has stopped running, even a registered template yields no instance.
    engine::ObjectRegistry::Get().SetRunning(false);
    EXPECT_EQ(Util::LoadResource(Util::LoadPrefab<engine::Template>("Prefab/Placed")), nullptr);
}

TEST_F(UtilResources, DestroyOfAComponentRemovesItsWholeObjectAtTheEndOfTheFrame) {
    GameObject* object = Node("Whole");
    // A raw pointer could not be tested after destruction; the Ref turns false once its target is
    // gone.
    Ref<GameObject> ref = object;
    Util::Destroy(object->AddComponent<Marker>());
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(UtilResources, SetActiveActsOnlyOnALiveObjectWhoseOwnFlagDiffers) {
    GameObject* parent = Node("Parent");
    GameObject* child = Node("Child", parent);
    auto* counter = child->AddComponent<Counter>();
    Util::SetActive(child, true);  // already on: no hooks
    Util::SetActive(counter, true);
    // The single enable comes from adding the component to an active object, before either
    // SetActive call.
    EXPECT_EQ(counter->enables, 1);

    Util::SetActive(static_cast<GameObject*>(nullptr), false);
    // The Ref is set but its target is destroyed, a different state from the null pointer above.
    // Both must be ignored.
    Ref<Marker> gone = Node("Gone")->AddComponent<Marker>();
    engine::DestroyImmediate(gone->gameObject());
    Util::SetActive(gone, true);  // destroyed: nothing

    parent->SetActive(false);
    EXPECT_TRUE(Util::IsActive(child));  // own flag, parent off
    EXPECT_FALSE(Util::IsActive(parent));
    EXPECT_FALSE(Util::IsActive(gone));

    // The list may hold null entries. The parent is already off, so the child's own flag is the
    // one that changes.
    std::vector<GameObject*> both{parent, nullptr, child};
    Util::SetActive(both, false);
    EXPECT_FALSE(child->activeSelf());
    Util::SetEnable(std::vector<engine::Behaviour*>{counter}, false);
    EXPECT_FALSE(counter->enabled());
}

TEST_F(UtilResources, CacheSlotsFillOnceWhileFindRefillsADestroyedTarget) {
    GameObject* root = Node("Root");
    GameObject* child = Node("Child", root);
    auto* marker = child->AddComponent<Marker>();

    Ref<Marker> slot;
    // A failed search leaves the slot unset, so a later call can still fill it.
    EXPECT_EQ(Util::GetComponent(root, slot), nullptr);
    EXPECT_TRUE(slot.IsUnset());
    child->SetActive(false);
    EXPECT_EQ(Util::GetComponentInChildren(root, slot), marker);  // inactive ones included
    child->SetActive(true);
    engine::DestroyImmediate(marker);
    auto* second = child->AddComponent<Marker>();
    // The slot still refers to the destroyed marker and therefore is not unset. GetComponent does
    // not search again and gives null, although the child now carries a new one.
    EXPECT_EQ(Util::GetComponent(child, slot), nullptr);  // filled once: not refilled
    Ref<Marker> parentSlot;
    // The search starts at the given object itself, not at its parent.
    EXPECT_EQ(Util::GetComponentInParent(child->transform(), parentSlot), second);
    // the parent search passes over inactive objects
    auto* top = root->AddComponent<Marker>();
    GameObject* middle = Node("Middle", root);
    middle->AddComponent<Marker>();
    GameObject* leaf = Node("Leaf", middle);
    middle->SetActive(false);
    Ref<Marker> activeOnly;
    // The leaf has no marker and its inactive parent is passed over, so the search goes on up to
    // the root.
    EXPECT_EQ(Util::GetComponentInParent(leaf->transform(), activeOnly), top);

    Ref<Transform> found;
    EXPECT_EQ(Util::Find(root->transform(), "Child", found), child->transform());
    engine::DestroyImmediate(child);
    GameObject* again = Node("Child", root);
    // Find does check that its cached target is alive and looks again when it is not. While the
    // target lives, the cached value is returned even for a null root.
    EXPECT_EQ(Util::Find(root->transform(), "Child", found), again->transform());
    EXPECT_EQ(Util::Find(nullptr, "Child", found), again->transform());
}

TEST_F(UtilResources, FindNameSearchesTheFirstChildsWholeSubtreeFirst) {
    GameObject* root = Node("Root");
    GameObject* first = Node("First", root);
    GameObject* second = Node("Second", root);
    GameObject* deepTwin = Node("Twin", Node("Inner", first));
    Node("Twin", second);
    // The walk goes depth first: First, Inner and their Twin come before Second, although Second's
    // own Twin lies nearer the root.
    EXPECT_EQ(Util::FindName(root->transform(), "Twin"), deepTwin->transform());
    EXPECT_EQ(Util::FindName(root->transform(), "Root"), nullptr);  // not trans itself
    EXPECT_EQ(Util::FindName(nullptr, "Twin"), nullptr);
    EXPECT_EQ(Util::FindName(root->transform(), "twin"), nullptr);
}

// The vector is taken by reference and must outlive the routine. The name is taken by value
// because the routine still uses it after it has been suspended.
engine::Routine Note(std::vector<std::string>& out, std::string name, int frames) {
    out.push_back(name + " starts");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    out.push_back(name + " ends");
}

TEST_F(UtilResources, ArrayCoroutineRunsRoutinesOneAfterAnother) {
    auto* host = Node("Host")->AddComponent<Marker>();
    std::vector<std::string> out;
    std::vector<engine::Routine> routines;
    routines.push_back(Note(out, "a", 2));
    routines.push_back(Note(out, "b", 0));
    routines.push_back(Note(out, "c", 1));
    // Starting runs the first routine at once up to its first wait, so "a starts" is noted before
    // a frame passes.
    engine::Coroutine all = host->StartCoroutine(Util::_StartArrayCoroutine(host, std::move(routines)));
    EXPECT_EQ(out, (std::vector<std::string>{"a starts"}));
    // Routine a ends in the second frame. In that same frame b, which never waits, runs through
    // and c starts: moving to the next routine costs no extra frame.
    Frames(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a starts", "a ends", "b starts", "b ends", "c starts"}));
    Frames(1);
    EXPECT_EQ(out.back(), "c ends");
    EXPECT_FALSE(all.IsRunning());

    engine::Coroutine running = host->StartCoroutine(Note(out, "d", 10));
    // A null host makes the call do nothing, even though the coroutine handle is valid.
    Util::StopCroutine(nullptr, running);
    EXPECT_TRUE(running.IsRunning());
    Util::StopCroutine(host, running);
    EXPECT_FALSE(running.IsRunning());
}

}  // namespace
