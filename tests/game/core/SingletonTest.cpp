/*
 * Exercises the life cycle of two singleton bases on live engine objects: one bound to the scene,
 * cleared at the end of the frame, and one kept across scene loads, cleared at once. Two small
 * components append their hook names to one shared list, so a test can compare which hooks ran and
 * in what order. The fixture empties that list and registers a prefab template for each component,
 * and Frames then moves the engine on to the point where starts, destructions and scene loads have
 * happened.
 */
#include "core/DontDestroy.h"
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "support/RuntimeFixture.h"

namespace {

// The list is a function-local static, so it outlives a single test and is shared by both
// component types; SetUp has to clear it.
std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class StageManager : public Singleton<StageManager> {
protected:
    void OnAwake() override { Hooks().push_back(gameObject()->name() + ".OnAwake"); }
    void OnStart() override { Hooks().push_back(gameObject()->name() + ".OnStart"); }
};

class ProfileKeeper : public DontDestroy<ProfileKeeper> {
public:
    // what Inst gave while this object's own OnAwake ran
    ProfileKeeper* seenInAwake = nullptr;

protected:
    // Inst is called here while the first Inst call may still be building this very object, and
    // the result is kept so a test can compare it with the finished instance.
    void OnAwake() override {
        Hooks().push_back("ProfileKeeper.OnAwake");
        seenInAwake = Inst();
    }
    void OnStart() override { Hooks().push_back("ProfileKeeper.OnStart"); }
};

class SingletonTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Hooks().clear();
        // Templates are looked up under "Prefab/" plus the name given to Inst or Create, so the
        // part after the slash must match exactly.
        engine::Resources::RegisterTemplate("Prefab/StageManager",
                                            [](engine::GameObject& root) { root.AddComponent<StageManager>(); });
        engine::Resources::RegisterTemplate("Prefab/ProfileKeeper",
                                            [](engine::GameObject& root) { root.AddComponent<ProfileKeeper>(); });
    }

    // Adds the component directly, bypassing Inst and the template, which is how two instances can
    // end up in one scene.
    static StageManager* Place(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<StageManager>();
    }
};

TEST_F(SingletonTest, DuplicateSceneManagerRunsNoHookEmptiesTheReferenceAndInstFindsTheSurvivor) {
    StageManager* survivor = Place("first");
    StageManager* duplicate = Place("second");
    // The raw pointer dangles once the duplicate is destroyed; the Ref turns false instead and can
    // still be tested.
    engine::Ref<StageManager> duplicateRef(duplicate);
    EXPECT_EQ(StageManager::Inst(), survivor);

    Frames(1);
    EXPECT_FALSE(duplicateRef) << "the duplicate destroys itself at the end of its first frame";
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"first.OnAwake", "first.OnStart"}));
    // The survivor is still alive here, yet the static reference is empty. Only the Inst call
    // further down searches the scene and binds it again, so the order of these checks matters.
    EXPECT_FALSE(StageManager::IsValid()) << "the duplicate's destruction forgets the instance";
    EXPECT_EQ(StageManager::Node(), nullptr);

    EXPECT_EQ(StageManager::Inst(), survivor);
    EXPECT_TRUE(StageManager::IsValid());
}

TEST_F(SingletonTest, SceneManagerIsMadeFromItsTemplateOnFirstUseOnly) {
    engine::LogCapture log;
    EXPECT_FALSE(StageManager::IsValid());
    EXPECT_EQ(StageManager::Node(), nullptr) << "Node never makes an instance";

    StageManager* made = StageManager::Inst();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "StageManager");
    EXPECT_TRUE(log.Contains("Load prefab: StageManager"));
    EXPECT_EQ(StageManager::Inst(), made);
    // No frame has run yet, so the single entry must be OnAwake; OnStart follows in the first
    // frame.
    ASSERT_EQ(Hooks().size(), 1u) << "OnAwake ran once, inside the instantiation";

    Frames(1);
    ASSERT_EQ(Hooks().size(), 2u);
    EXPECT_EQ(Hooks()[1], "StageManager.OnStart");
}

TEST_F(SingletonTest, SceneManagerCreateNamesItsObjectAndClearDestroysAtTheEndOfTheFrame) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::Resources::RegisterTemplate("Prefab/StageManagerAlt",
                                        [](engine::GameObject& root) { root.AddComponent<StageManager>(); });
    StageManager* made = StageManager::Create(parent->transform(), "StageManagerAlt");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "StageManagerAlt");
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    // The overload without a parent returns the live instance, so no second object is built from
    // the same template.
    EXPECT_EQ(StageManager::Create("StageManagerAlt"), made) << "an existing object is kept";

    StageManager::Clear();
    EXPECT_TRUE(StageManager::IsValid()) << "cleared at the end of the frame";
    Frames(1);
    EXPECT_FALSE(StageManager::IsValid());
}

TEST_F(SingletonTest, SceneManagerWithoutTemplateIsAbsentAndReported) {
    // No template is registered for this type, so Inst has nothing to build from and gives null.
    class Orphan : public Singleton<Orphan> {};
    engine::LogCapture log;
    EXPECT_EQ(Orphan::Inst(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Orphan::Inst(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "reported once";
}

TEST_F(SingletonTest, PersistentManagerAwakesBeforeItIsAssignedAndFindsItselfThrough) {
    ProfileKeeper* keeper = ProfileKeeper::Inst();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->seenInAwake, keeper) << "Inst inside OnAwake finds the object being made";
    EXPECT_EQ(keeper->gameObject()->name(), "ProfileKeeper");
    EXPECT_EQ(ProfileKeeper::Create("AnyOtherName"), keeper) << "the name is ignored";

    // A plain scene object serves as the control: its destruction shows that the load took place,
    // which gives the check that the keeper survived its meaning.
    engine::GameObject* sceneObject = engine::GameObject::Create("scene object");
    engine::Ref<engine::GameObject> sceneRef(sceneObject);
    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_FALSE(sceneRef) << "the load did replace the scene";
    EXPECT_TRUE(ProfileKeeper::IsValid()) << "kept across scene loads";
    // One entry for each hook also shows that the kept object was not awakened or started again by
    // the new scene.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"ProfileKeeper.OnAwake", "ProfileKeeper.OnStart"}));
}

TEST_F(SingletonTest, PersistentClearIsImmediateAndTheNextInstBuildsAFreshObject) {
    ProfileKeeper* first = ProfileKeeper::Inst();
    ASSERT_NE(first, nullptr);
    engine::Ref<ProfileKeeper> firstRef(first);
    // The ID is read before Clear destroys the object. IDs are compared rather than pointers
    // because a new object may be given the old address.
    const int firstId = first->GetInstanceID();

    ProfileKeeper::Clear();
    EXPECT_FALSE(ProfileKeeper::IsValid());
    EXPECT_FALSE(firstRef);

    ProfileKeeper* second = ProfileKeeper::Inst();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    // No frame runs in this test, so neither object reaches OnStart.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"ProfileKeeper.OnAwake", "ProfileKeeper.OnAwake"}));
}

TEST_F(SingletonTest, SecondPersistentObjectDestroysItselfWithoutHooks) {
    ProfileKeeper* keeper = ProfileKeeper::Inst();
    engine::GameObject* other = engine::GameObject::Create("intruder");
    other->AddComponent<ProfileKeeper>();
    // The reference is to the whole game object, so the check below proves that more than the
    // extra component is removed.
    engine::Ref<engine::GameObject> otherRef(other);
    Frames(1);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"ProfileKeeper.OnAwake", "ProfileKeeper.OnStart"}));
    EXPECT_EQ(ProfileKeeper::Inst(), keeper) << "found again after the duplicate emptied the reference";
}

}  // namespace
