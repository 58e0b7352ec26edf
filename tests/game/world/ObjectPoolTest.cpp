/*
 * Checks how the pool hands copies out, takes them back and lets them go, for active, idle,
 * delayed, destroyed and foreign objects. The fixture registers templates and a list holding two
 * idle "Shell" copies, but the pool itself is made when a test first asks for its holder, so a
 * test can still replace the list before that. Copies then cycle from idle to handed out and back,
 * and the tests follow them by address, parent, active state and the idle and spawned counts.
 * Small helper components write their hooks to one shared record, which lets two ways of giving a
 * copy back be compared entry by entry.
 */
#include "world/ObjectPool.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/PoolRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "ui/EffectUtil.h"
#include "world/PoolTemplates.h"
#include "world/SimplePoolObj.h"

namespace {

using engine::Transform;

// Has no hooks of its own, so it gives typed lookups something to find on a copy without changing
// what happens to that copy.
class Shell : public engine::Behaviour {};

// Spawns a run of names the pool's list lacks from its Awake, growing the list while the
// pool loads.
class Spawner final : public engine::Behaviour {
protected:
    void Awake() override {
        // Runs inside the pool's own loading, so ObjectPool::Inst() must already answer here. None
        // of these copies is given back, so a second Spawner finds no idle one to reuse and each
        // of its spawns makes another copy.
        for (int i = 0; i < 40; ++i) ObjectPool::Inst()->Spawn("Extra" + std::to_string(i));
    }
};

// Waits on a condition that gives its own object back to the pool.
class SelfReturning final : public engine::Behaviour {
public:
    // Set after the give-back, from inside the condition, while wentOn is set after the wait.
    // Together they tell a condition that ran to its end from a routine that went on past it.
    bool conditionFinished = false;
    bool wentOn = false;
    void Begin() { StartCoroutine(WaitThenReturn()); }

private:
    // The condition holds its own copy of a 100-character string, and reads it and the component's
    // field after the copy has gone back. That is the hard part: giving the copy back ends this
    // routine while the routine's own condition is still running.
    engine::Routine WaitThenReturn() {
        int polls = 0;
        const std::string pad(100, 'p');
        co_await engine::WaitUntil{[this, pad, &polls] {
            // The first poll says no, so the give-back comes from a later poll, when the routine
            // is already waiting.
            if (++polls < 2) return false;
            ObjectPool::Despawn(transform());
            // Comes after Despawn on purpose: it needs both the captured string and this component
            // to be still alive at that point.
            conditionFinished = pad.size() == 100;
            return true;
        }};
        // Reached only if the routine resumes after its condition returned true. The give-back
        // should have ended it by then.
        wentOn = true;
    }
};
// Adds nothing to SimplePoolObj, so calling Remove() on it exercises the inherited way back into
// the pool.
class Marker final : public SimplePoolObj {};

// what the copies' hooks heard, in order
std::vector<std::string>& Heard() {
    // One record for all copies, kept between tests too, so it has to be cleared before the
    // stretch that is to be compared.
    static std::vector<std::string> heard;
    return heard;
}
class Watcher final : public engine::Behaviour {
protected:
    // where it stands when enabled, to the bit: a hook sees the placement of that moment
    void OnEnable() override {
        // Written as bit patterns because 0.0 and -0.0 compare equal as floats and rounded text
        // could hide a last-digit difference. Only x and y are recorded.
        const engine::Vector3 at = transform()->position();
        Heard().push_back(gameObject()->name() + " enable at " + std::to_string(std::bit_cast<std::uint32_t>(at.x)) + " " +
                          std::to_string(std::bit_cast<std::uint32_t>(at.y)));
    }
    void OnDisable() override { Heard().push_back(gameObject()->name() + " disable"); }
};
// a component whose values are measured in its parent, as a rect's are
class Measured final : public engine::Component {
    // Both parent hooks are recorded, and the second also notes whether the world placement was
    // kept. A give-back that reparents a different number of times, or with the other flag,
    // therefore leaves a different record.
    void OnBeforeParentChange() override { Heard().push_back(gameObject()->name() + " before"); }
    void OnParentChanged(bool worldPositionStays) override {
        Heard().push_back(gameObject()->name() + (worldPositionStays ? " after, world kept" : " after, local kept"));
    }
};

// Stricter than ==: 0.0f and -0.0f are equal as numbers but differ in their sign bit, so they fail
// here, while a NaN matches another NaN of the same pattern.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(const engine::Vector3& a, const engine::Vector3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

class ObjectPoolTest : public testing_support::RuntimeFixture {
protected:
    // Registers everything but builds no pool. LoadingSurvivesCopiesWhoseAwakeGrowsTheList relies
    // on this: it registers its own list before its first call of Pool().
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        // A static flag, so a value set by one test would carry over to the next; it is set here
        // and again in TearDown.
        ObjectPool::LowSpec = false;
        engine::Resources::RegisterTemplate("Shell", [](engine::GameObject& root) {
            root.AddComponent<Shell>();
            // Differs from the default placement, so a test can tell a copy that kept its
            // template's placement from one that was placed by the spawn.
            root.transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
            root.transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
        });
        // "Banner" and "Marker" have templates but no entry in the list below, so the pool meets
        // them for the first time when they are spawned.
        engine::Resources::RegisterTemplate("Banner", [](engine::GameObject&) {});
        engine::Resources::RegisterTemplate("Marker", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
        static const PoolEntry world[] = {{"fx", "Shell", 2}};
        RegisterPoolTemplates(world, {});
    }
    void TearDown() override {
        // Put back here as well, because an ASSERT that fails in the middle of the thinning cases
        // leaves the test with the flag still on.
        ObjectPool::LowSpec = false;
        RuntimeFixture::TearDown();
    }

    // Asks for the holder first, since that is what makes the pool and loads the list. It returns
    // null if there is no holder, and after ClearPool() it leads to a new pool, so a pointer kept
    // from before must not be used.
    static ObjectPool* Pool() {
        Pool_World* holder = Pool_World::Inst();
        return holder ? holder->Pool.get() : nullptr;
    }

    // Despawn of the copy named "given" against the plain steps for its twin "stepped" (a move
    // to the root keeping the world placement, then the take-back): the same hooks, idle under
    // the pool at the same local placement, to the bit.
    static void ExpectGivenBackAsStepped(Transform* given, Transform* stepped) {
        // Drops what the copies reported while they were spawned, named and fitted with
        // components, so that only the give-back is compared.
        Heard().clear();
        ObjectPool::Despawn(given);
        // Has to be a copy, not a reference, since the record is cleared for the second run.
        const std::vector<std::string> heardGiven = Heard();
        Heard().clear();
        stepped->SetParent(nullptr, true);
        EXPECT_TRUE(Pool()->RestoreObject(stepped));
        std::vector<std::string> heardStepped = Heard();
        // Each entry starts with the object's name, so swapping the first seven characters makes
        // the two records comparable: "stepped disable" becomes "given disable". The caller must
        // have named the copies exactly "given" and "stepped".
        for (std::string& heard : heardStepped) heard.replace(0, std::string("stepped").size(), "given");
        EXPECT_EQ(heardGiven, heardStepped);
        EXPECT_EQ(given->parent(), Pool()->transform());
        EXPECT_FALSE(given->gameObject()->activeSelf());
        EXPECT_TRUE(SameBits(given->localPosition(), stepped->localPosition()));
        EXPECT_TRUE(SameBits(given->localRotation(), stepped->localRotation()));
        EXPECT_TRUE(SameBits(given->localScale(), stepped->localScale()));
    }
};

// The first call of Pool() does the loading, so the two idle copies of the "Shell" entry are there
// before anything is spawned.
TEST_F(ObjectPoolTest, HolderLoadsItsEntriesAsIdleCopiesUnderThePool) {
    ObjectPool* pool = Pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ObjectPool::Inst(), pool);
    EXPECT_EQ(pool->IdleCount("Shell"), 2);
    ASSERT_EQ(pool->transform()->childCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(pool->transform()->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(ObjectPoolTest, ReusesTheCopyIdleLongestAndGrowsWhenAllAreOut) {
    ObjectPool* pool = Pool();
    Transform* first = pool->Spawn("Shell");
    Transform* second = pool->Spawn("Shell");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A copy spawned by name alone stays under the pool, so child 0 is still the copy that was
    // made first even though it is now out.
    EXPECT_EQ(first, pool->transform()->GetChild(0)) << "the copy made first comes out first";
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // Both listed copies are out, so the pool has to make a third rather than return null or share
    // one.
    Transform* grown = pool->Spawn("Shell");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_NE(grown, second);
    EXPECT_EQ(pool->SpawnedCount(), 3);

    // Given back in the opposite order to the spawns. A last-in, first-out list would hand out
    // first here, so the two checks below do tell the orders apart.
    ObjectPool::Despawn(second);
    ObjectPool::Despawn(first);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->parent(), pool->transform());
    EXPECT_EQ(pool->Spawn("Shell"), second) << "given back first, reused first";
    EXPECT_EQ(pool->Spawn("Shell"), first);
}

// An idle copy destroyed by someone else is passed over and forgotten, and a reload starts
// every queue afresh: spawns by the same name before and after hand out live copies only.
TEST_F(ObjectPoolTest, IdleCopiesDestroyedElsewhereAndAReloadLeaveOnlyLiveCopiesToHandOut) {
    ObjectPool* pool = Pool();
    ASSERT_EQ(pool->transform()->childCount(), 2);
    Transform* first = pool->transform()->GetChild(0);
    Transform* second = pool->transform()->GetChild(1);
    // Done without telling the pool, whose idle queue still has this copy at its front. The idle
    // count must drop from 2 to 1 all the same, and the next spawn must skip to the second copy.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(pool->IdleCount("Shell"), 1);
    EXPECT_EQ(pool->Spawn("Shell"), second) << "the destroyed copy is passed over";
    Transform* grown = pool->Spawn("Shell");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_NE(grown, second);
    EXPECT_EQ(ObjectPool::ComponentOf<Shell>(grown), grown->GetComponent<Shell>());
    // Counts second and grown. The destroyed copy was never handed out and leaves no trace in the
    // number.
    EXPECT_EQ(pool->SpawnedCount(), 2);

    pool->Reload();  // the children go at the end of the frame, two new copies come now
    EXPECT_EQ(pool->IdleCount("Shell"), 2);
    Transform* fresh = pool->Spawn("Shell");
    ASSERT_NE(fresh, nullptr);
    // The old copies still exist until the end of the frame, so different addresses here mean a
    // truly new copy and not reused memory.
    EXPECT_NE(fresh, second);
    EXPECT_NE(fresh, grown);
    EXPECT_EQ(ObjectPool::ComponentOf<Shell>(fresh), fresh->GetComponent<Shell>());
    // Lets the postponed destruction of the old children happen. The fresh copy was made before it
    // and must not be swept away with them.
    Frames(1);
    EXPECT_FALSE(fresh->gameObject()->IsDestroyed());
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(pool->IdleCount("Shell"), 1);
}

TEST_F(ObjectPoolTest, SimplePieceRemovesItselfBackIntoThePool) {
    ASSERT_NE(Pool(), nullptr);
    engine::GameObject* parent = engine::GameObject::Create("parent");
    // "Marker" is not in the list, so this spawn makes the only copy. After Remove() it is the
    // only idle one, and the last line must get the same object back.
    Marker* marker = ObjectPool::Spawn<Marker>("Marker", parent->transform());
    ASSERT_NE(marker, nullptr);
    marker->Remove();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->transform()->parent(), ObjectPool::Inst()->transform());
    EXPECT_EQ(ObjectPool::Spawn<Marker>("Marker", parent->transform()), marker);
}

TEST_F(ObjectPoolTest, StaticSpawnsPlaceTheCopy) {
    ASSERT_NE(Pool(), nullptr);
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});

    Transform* placed = ObjectPool::Spawn("Shell", {1.0f, 1.0f, 5.0f}, engine::Quaternion::identity(),
                                          {3.0f, 3.0f, 3.0f}, parent->transform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), parent->transform());
    EXPECT_EQ(placed->localScale(), engine::Vector3(3.0f, 3.0f, 3.0f));

    // Passes no name, only the type. The final true makes the position a world one: under a parent
    // standing at x = 10, world x = 4 becomes local x = 4 - 10 = -6.
    Shell* world = ObjectPool::Spawn<Shell>(engine::Vector3{4.0f, 0.0f, 0.0f}, parent->transform(), true);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->transform()->position(), engine::Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(world->transform()->localPosition(), engine::Vector3(-6.0f, 0.0f, 0.0f));

    // Given no placement, so the template's position (1, 2, 0) and scale (2, 2, 1) must come
    // through unchanged.
    Transform* original = ObjectPool::SpawnOriginal("Shell", nullptr);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->parent(), nullptr);
    EXPECT_EQ(original->localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f)) << "the template's own placement";
    EXPECT_EQ(original->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
}

// What a typed spawn and ComponentOf keep of a copy must be what GetComponent gives now:
// asked for two types in turn, and after components of the copy go and come.
TEST_F(ObjectPoolTest, AComponentLookUpOfACopyFollowsItsComponents) {
    ASSERT_NE(Pool(), nullptr);
    Shell* shell = ObjectPool::Spawn<Shell>("Shell", nullptr);
    ASSERT_NE(shell, nullptr);
    Transform* t = shell->transform();
    engine::GameObject* go = t->gameObject();
    // Compares each lookup with a direct GetComponent. Three types are asked in turn, so an answer
    // kept for one type must not be given for another, and the second round meets whatever the
    // first one left behind. Marker is absent at first, so a remembered null has to give way once
    // one is added.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(ObjectPool::ComponentOf<Shell>(t), go->GetComponent<Shell>());
            EXPECT_EQ(ObjectPool::ComponentOf<engine::Behaviour>(t), go->GetComponent<engine::Behaviour>());
            EXPECT_EQ(ObjectPool::ComponentOf<Marker>(t), go->GetComponent<Marker>());
        }
    };
    check("as made");
    Shell* second = go->AddComponent<Shell>();
    check("a second shell added");
    // Removes the component that earlier lookups returned. A kept pointer that was not checked
    // again would now name a destroyed object.
    engine::DestroyImmediate(shell);
    EXPECT_EQ(ObjectPool::ComponentOf<Shell>(t), second) << "the first is gone: the second answers";
    check("the first shell destroyed");
    go->AddComponent<Marker>();
    check("a marker added");
    engine::DestroyImmediate(second);
    EXPECT_EQ(ObjectPool::ComponentOf<Shell>(t), nullptr);
    check("no shell left");
    // The lookup also has to work for an object that the pool has no record of.
    engine::GameObject* loose = engine::GameObject::Create("loose");
    Shell* own = loose->AddComponent<Shell>();
    EXPECT_EQ(ObjectPool::ComponentOf<Shell>(loose->transform()), own) << "an object of no pool";
}

// A copy given back from under a parent is idle as if it had gone to the scene root keeping
// its world placement, then under the pool: the same local values to the bit and the same
// hooks in the same order, whether its parent is turned, flipped, inactive or it has
// components with parent hooks. The second copy of each case takes that way step by step.
TEST_F(ObjectPoolTest, ACopyGivenBackFromUnderAParentIsIdleAsAfterAMoveToTheRootFirst) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        float turn;
        engine::Vector3 scale;
        bool parentActive;
        bool parentHooks;
    };
    // Negative scales mirror the copy, and the -0.0f turn is there for its sign, which only a
    // comparison of bits can see. The inactive parent covers a copy that is not active in the
    // scene when it goes back.
    const Case cases[] = {
        {"moved, turned and flipped", {3.5f, -1.25f, 0.0f}, 33.0f, {1.5f, -0.75f, 1.0f}, true, false},
        {"moved only", {0.1f, 0.2f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, true, false},
        {"a zero turn of negative sign", {-2.0f, 7.0f, 0.0f}, -0.0f, {-1.0f, 1.0f, 1.0f}, true, false},
        {"inactive", {1.0f, 1.0f, 0.0f}, 90.0f, {2.0f, 2.0f, 1.0f}, false, false},
        {"parent hooks", {1.0f, -3.0f, 0.0f}, -45.0f, {0.5f, 3.0f, 1.0f}, true, true},
    };
    ObjectPool* pool = Pool();
    ASSERT_NE(pool, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* copies[2] = {};
        // Taken by reference, so the address tells which of the two is being filled. Each copy
        // gets its own parent with the same placement, so both start from equal values.
        for (Transform*& copy : copies) {
            engine::GameObject* parent = engine::GameObject::Create("parent");
            parent->transform()->SetLocalPosition(c.position);
            parent->transform()->SetLocalEulerAngles({0.0f, 0.0f, c.turn});
            parent->transform()->SetLocalScale(c.scale);
            parent->SetActive(c.parentActive);
            copy = ObjectPool::Spawn("Shell", {0.3f, 0.7f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, -20.0f),
                                     {2.0f, 0.5f, 1.0f}, parent->transform());
            ASSERT_NE(copy, nullptr);
            copy->gameObject()->SetName(&copy == &copies[0] ? "given" : "stepped");
            // The same two copies come out again for each case and gain one more Watcher every
            // time. Both gain equally, so their records still match in length.
            copy->gameObject()->AddComponent<Watcher>();
            if (c.parentHooks) copy->gameObject()->AddComponent<Measured>();
        }
        ExpectGivenBackAsStepped(copies[0], copies[1]);
    }
}

// A copy handed out to the scene root goes back without the detach: it must be idle under the
// pool, with the hooks and local placement the detach and the take-back give, active or not.
TEST_F(ObjectPoolTest, ACopyGivenBackFromTheSceneRootIsIdleAsAfterTheDetachAndTakeBack) {
    ObjectPool* pool = Pool();
    ASSERT_NE(pool, nullptr);
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "switched off");
        Transform* copies[2] = {};
        for (Transform*& copy : copies) {
            // The negative zero in y and the mirrored scale would show a placement that is
            // recomputed slightly differently on the way back.
            copy = ObjectPool::Spawn("Shell", {0.3f, -0.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, -20.0f),
                                     {2.0f, -0.5f, 1.0f}, nullptr);
            ASSERT_NE(copy, nullptr);
            ASSERT_EQ(copy->parent(), nullptr);
            copy->gameObject()->SetName(&copy == &copies[0] ? "given" : "stepped");
            copy->gameObject()->AddComponent<Watcher>();
            // Switched off by its user while still handed out: such a copy is not idle yet and
            // must still be taken back.
            copy->gameObject()->SetActive(active);
        }
        ExpectGivenBackAsStepped(copies[0], copies[1]);
        // Both are taken out again and kept, so the second pass of the loop finds nothing idle and
        // runs on newly made copies.
        EXPECT_EQ(pool->Spawn("Shell"), copies[0]) << "idle, given back first";
        EXPECT_EQ(pool->Spawn("Shell"), copies[1]);
    }
}

TEST_F(ObjectPoolTest, GivingBackACopyThePoolDidNotMakeLeavesItDetachedAndActive) {
    ObjectPool* pool = Pool();
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* stranger = engine::GameObject::Create("stranger");
    stranger->transform()->SetParent(parent->transform());

    // Asked directly, the pool refuses an object it did not make. Despawn meets the same refusal
    // below, after it has moved the object to the scene root.
    EXPECT_FALSE(pool->RestoreObject(stranger->transform()));
    ObjectPool::Despawn(stranger->transform());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    EXPECT_TRUE(stranger->activeSelf());
    // Destruction can wait for the end of the frame, so one frame has to pass before the object
    // can be said to have survived.
    Frames(1);
    EXPECT_FALSE(stranger->IsDestroyed());

    ObjectPool::Despawn(nullptr);  // nothing
}

// The template stands at (1, 2, 0), so a position of zero shows that the copy was placed. Neither
// count moves: two copies stay idle and none is recorded as handed out.
TEST_F(ObjectPoolTest, UnpooledCopyIsActiveAtTheOriginAndNotRecorded) {
    ObjectPool* pool = Pool();
    Shell* copy = ObjectPool::SpawnInstantiate<Shell>("Shell");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->transform()->position(), engine::Vector3::zero());
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->IdleCount("Shell"), 2);
}

TEST_F(ObjectPoolTest, UnknownNamesAreLoggedOnceAndRegisteredTemplatesAlwaysSpawn) {
    ObjectPool* pool = Pool();
    engine::LogCapture log;

    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
    // Two failed spawns of the same name, one warning: the name is remembered after the first.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Nothing"));

    log.Clear();
    Transform* banner = pool->Spawn("Banner");
    ASSERT_NE(banner, nullptr) << "a registered template missing from the list still spawns";
    EXPECT_TRUE(log.Contains("Banner"));
    ObjectPool::Despawn(banner);
    EXPECT_EQ(pool->Spawn("Banner"), banner) << "and is pooled from then on";
    // Covers all three steps since the log was cleared: the first spawn of "Banner" warns, and the
    // reuse of the idle copy does not.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    log.Clear();
    EXPECT_EQ(ObjectPool::SpawnOriginal("Missing", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("not found: Missing"));
}

// The numbers follow from 60 frames a second. A delay of 0.5 s is 30 frames; 15 + 14 = 29 frames
// leave the copy out and two more, 31 in all, bring it back. The 120 paused frames in between
// would be 2 s if they counted.
TEST_F(ObjectPoolTest, DelayedDespawnWaitsGameTimeAndStandsStillWhilePaused) {
    ObjectPool* pool = Pool();
    Transform* shell = pool->Spawn("Shell");
    ObjectPool::Despawn(shell, 0.5f);
    Frames(15);  // 0.25 s
    EXPECT_TRUE(shell->gameObject()->activeSelf());

    GameCtrl::SetPause(true);
    Frames(120);
    EXPECT_TRUE(shell->gameObject()->activeSelf()) << "no game time passes while paused";

    GameCtrl::SetPause(false);
    Frames(14);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    Frames(2);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(pool->IdleCount("Shell"), 2);

    Transform* now = pool->Spawn("Shell");
    ObjectPool::Despawn(now, 0.0f);
    EXPECT_FALSE(now->gameObject()->activeSelf()) << "no delay gives back at once";
}

TEST_F(ObjectPoolTest, DelayedDespawnLeavesACopyThatWasHandedOutAgain) {
    ObjectPool* pool = Pool();
    Transform* shell = pool->Spawn("Shell");
    ObjectPool::Despawn(shell, 0.5f);
    ObjectPool::Despawn(shell);
    // The other copy has been idle longer, so it has to be taken first before the next spawn can
    // return shell.
    pool->Spawn("Shell");                       // the other idle copy
    ASSERT_EQ(pool->Spawn("Shell"), shell);     // a new user of the same copy
    // About 0.67 s, past the 0.5 s of the first call, so that call would have acted by now if it
    // were still pending.
    Frames(40);
    EXPECT_TRUE(shell->gameObject()->activeSelf()) << "the earlier delayed call belonged to the earlier use";
}

TEST_F(ObjectPoolTest, GivingBackAnIdleCopyAgainLeavesItInThePool) {
    ObjectPool* pool = Pool();
    Transform* shell = pool->Spawn("Shell");
    engine::Ref<engine::GameObject> shellRef(shell->gameObject());
    ObjectPool::Despawn(shell);
    ObjectPool::Despawn(shell);  // a piece removed twice
    EXPECT_EQ(shell->parent(), pool->transform());
    // Two, not three: if the copy were queued twice, two later spawns could hand the same object
    // to two users.
    EXPECT_EQ(pool->IdleCount("Shell"), 2);

    ObjectPool::Despawn(shell, 0.5f);  // idle when asked: nothing to give back later
    pool->Spawn("Shell");
    ASSERT_EQ(pool->Spawn("Shell"), shell);
    Frames(40);
    EXPECT_TRUE(shell->gameObject()->activeSelf()) << "its new user keeps it";

    ObjectPool::Despawn(shell);
    // The second call must not treat the idle copy as a foreign object and move it to the scene
    // root, because there it would outlive ClearPool().
    ObjectPool::Despawn(shell);
    ObjectPool::ClearPool();
    EXPECT_FALSE(shellRef) << "an idle copy goes with the pool";
}

TEST_F(ObjectPoolTest, ClearPoolDestroysThePoolItsHolderAndEveryCopyAtOnce) {
    ObjectPool* pool = Pool();
    Transform* out = pool->Spawn("Shell");  // handed out, still under the pool
    engine::Ref<engine::GameObject> outRef(out->gameObject());
    // Child 0 is the copy just handed out, so child 1 is the one still idle. The two references
    // cover both states.
    engine::Ref<engine::GameObject> idle(pool->transform()->GetChild(1)->gameObject());
    ObjectPool::Despawn(out, 1.0f);

    ObjectPool::ClearPool();
    EXPECT_FALSE(ObjectPool::IsValid());
    EXPECT_FALSE(Pool_World::IsValid());
    // Checked with no frame in between, so the copies must be destroyed during the call and not at
    // the end of the frame.
    EXPECT_FALSE(idle);
    EXPECT_FALSE(outRef);
    // 1.5 s, longer than the 1 s delay asked for above, so a call that had outlived its pool would
    // run within this stretch.
    Frames(90);  // the pending delayed despawn ended with the pool

    ASSERT_NE(Pool(), nullptr) << "the next use makes a fresh holder";
    EXPECT_EQ(Pool()->IdleCount("Shell"), 2);
}

TEST_F(ObjectPoolTest, WithoutAPoolDespawnDestroys) {
    ObjectPool::ClearPool();  // no pool yet: nothing
    engine::GameObject* loose = engine::GameObject::Create("loose");
    engine::Ref<engine::GameObject> ref(loose);
    ObjectPool::Despawn(loose->transform());
    // With no pool to take it, the object is destroyed, and the check waits a frame for that to
    // take effect.
    Frames(1);
    EXPECT_FALSE(ref);
}

struct ThinCase {
    const char* name;
    bool lowSpec;
    bool hasSettings;
    // Matters only when hasSettings is true, since without the settings component nothing carries
    // it.
    bool useLowSpec;
    float rate;
    std::vector<int> bursts;
    float thinnedRate;
    std::vector<int> thinnedBursts;
};

TEST_F(ObjectPoolTest, LowQualityThinsTheParticlesOfNewCopies) {
    // The expected values follow one rule: the rate is halved (7 becomes 3.5), and a burst above
    // one is halved and rounded down (5 becomes 2, 3 and 2 become 1). Bursts of 1 and 0 stay, so
    // thinning never silences a burst that had something to emit.
    const std::vector<ThinCase> cases = {
        {"low quality halves rates and floors bursts above one", true, false, true, 10.0f, {3, 1, 2, 0},
         5.0f, {1, 1, 1, 0}},
        {"settings that allow thinning", true, true, true, 7.0f, {5}, 3.5f, {2}},
        {"settings that refuse thinning", true, true, false, 10.0f, {3}, 10.0f, {3}},
        {"a zero rate stays", true, false, true, 0.0f, {}, 0.0f, {}},
        {"high quality keeps everything", false, false, true, 10.0f, {3}, 10.0f, {3}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ThinCase& c = cases[i];
        SCOPED_TRACE(c.name);
        ObjectPool::LowSpec = c.lowSpec;
        // A new name for each case, so each spawn makes a copy under the current flag instead of
        // reusing one from an earlier case.
        const std::string name = "Spark" + std::to_string(i);
        engine::Resources::RegisterTemplate(name, [&c](engine::GameObject& root) {
            if (c.hasSettings) root.AddComponent<EffectUtil>()->UseLowSpec = c.useLowSpec;
            engine::GameObject* child = engine::GameObject::Create("particles");
            child->transform()->SetParent(root.transform(), false);
            child->SetActive(false);  // inactive emitters are thinned too
            engine::ParticleSystem::Emission emission;
            emission.rateOverTime = c.rate;
            for (int count : c.bursts) emission.bursts.push_back({0.0f, count});
            child->AddComponent<engine::ParticleSystem>()->SetEmission(emission);
        });
        Transform* spark = Pool()->Spawn(name);
        ASSERT_NE(spark, nullptr);
        // The true includes inactive children; the emitter's object is switched off, so a plain
        // search would miss it.
        const auto* particles = spark->GetComponentInChildren<engine::ParticleSystem>(true);
        ASSERT_NE(particles, nullptr);
        EXPECT_FLOAT_EQ(particles->emission().rateOverTime, c.thinnedRate);
        std::vector<int> counts;
        for (const auto& burst : particles->bursts()) counts.push_back(burst.count);
        EXPECT_EQ(counts, c.thinnedBursts);
    }
}

TEST_F(ObjectPoolTest, LoadingSurvivesCopiesWhoseAwakeGrowsTheList) {
    for (int i = 0; i < 40; ++i) engine::Resources::RegisterTemplate("Extra" + std::to_string(i), [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("Spawner", [](engine::GameObject& root) { root.AddComponent<Spawner>(); });
    // Replaces the fixture's list before the pool exists. "Shell" stands after "Spawner" so that
    // it is loaded when the list has already grown.
    static const PoolEntry world[] = {{"fx", "Spawner", 2}, {"fx", "Shell", 1}};
    RegisterPoolTemplates(world, {});
    ObjectPool* pool = Pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->IdleCount("Spawner"), 2);
    EXPECT_EQ(pool->IdleCount("Shell"), 1) << "entries after the growing one still load";
    // Two Spawners times 40 spawns each. The Spawners themselves are idle, so they are not in this
    // number.
    EXPECT_EQ(pool->SpawnedCount(), 80);
    // The 2 listed entries plus 40 new names. The second Spawner asks for the same names and must
    // find those entries rather than add them again.
    EXPECT_EQ(pool->DataList.size(), 42u);
}

TEST_F(ObjectPoolTest, ACopyGivenBackByItsOwnRoutinesConditionEndsThatRoutineSafely) {
    engine::Resources::RegisterTemplate("SelfReturning", [](engine::GameObject& root) {
        root.AddComponent<SelfReturning>();
    });
    Transform* copy = Pool()->Spawn("SelfReturning");
    ASSERT_NE(copy, nullptr);
    auto* piece = copy->GetComponent<SelfReturning>();
    piece->Begin();
    // Enough for the two polls the condition needs, with a frame left in which the routine would
    // go on if it had not been ended.
    Frames(3);
    EXPECT_TRUE(piece->conditionFinished);
    EXPECT_FALSE(piece->wentOn);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(Pool()->IdleCount("SelfReturning"), 1);
}

// A reference kept across a give-back must not read the copy's next life as the one it saw.
TEST_F(ObjectPoolTest, PoolRefsTakenBeforeAGiveBackStayAbsentInTheCopysNextLife) {
    ObjectPool* pool = Pool();
    Transform* first = pool->Spawn("Shell");
    ASSERT_NE(first, nullptr);
    // Two kinds of reference to the same copy: PoolRef follows one life, from hand-out to
    // give-back, while Ref follows the object until it is destroyed.
    engine::PoolRef<Shell> victim(first->GetComponent<Shell>());
    engine::PoolRef<engine::GameObject> target(first->gameObject());
    engine::Ref<engine::GameObject> plain(first->gameObject());
    EXPECT_TRUE(victim);
    EXPECT_TRUE(target);

    ObjectPool::Despawn(first);
    EXPECT_FALSE(victim) << "given back: a new life begins";
    EXPECT_FALSE(target);
    EXPECT_TRUE(plain) << "the copy itself lives on, idle";

    pool->Spawn("Shell");  // the other idle copy
    ASSERT_EQ(pool->Spawn("Shell"), first) << "the same copy, handed out again";
    EXPECT_FALSE(victim);
    EXPECT_FALSE(target);
    // A reference whose life has ended is absent but not unset, so a caller can still tell it from
    // one that was never given a target.
    EXPECT_FALSE(victim.IsUnset());
    engine::PoolRef<Shell> again(first->GetComponent<Shell>());
    EXPECT_EQ(again, first->GetComponent<Shell>()) << "a reference taken in this life sees it";

    // Destroyed while handed out, without a give-back: now the reference of this life and the
    // plain one must both read as absent.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(again);
    EXPECT_FALSE(plain);
}

// A handle to a part of a copy (a child object or one of its components) ends with the copy's
// life, while a copy of another template parked under it keeps its own.
TEST_F(ObjectPoolTest, PoolRefsToAPartOfACopyEndWithTheCopysLife) {
    // Builds two levels below the root, with the Shell on an inactive grandchild, so ending a life
    // has to reach deeper than direct children and active objects.
    engine::Resources::RegisterTemplate("Rigged", [](engine::GameObject& root) {
        auto* arm = engine::GameObject::Create("Arm");
        arm->transform()->SetParent(root.transform(), false);
        auto* hand = engine::GameObject::Create("Hand");
        hand->transform()->SetParent(arm->transform(), false);
        hand->AddComponent<Shell>();
        hand->SetActive(false);  // inactive parts end their life too
    });
    ObjectPool* pool = Pool();
    Transform* copy = pool->Spawn("Rigged");
    ASSERT_NE(copy, nullptr);
    Transform* arm = copy->GetChild(0);
    Transform* hand = arm->GetChild(0);
    engine::PoolRef<Transform> armRef(arm);
    engine::PoolRef<engine::GameObject> handObject(hand->gameObject());
    engine::PoolRef<Shell> handPart(hand->GetComponent<Shell>());
    Transform* rider = pool->Spawn("Shell");
    ASSERT_NE(rider, nullptr);
    // Puts a separate pooled copy inside the tree that is about to go back. Ending the lives of
    // everything below the root without regard to such copies would cut off its references too.
    rider->SetParent(arm, false);
    engine::PoolRef<Shell> riderRef(rider->GetComponent<Shell>());
    // All four must be valid first, or the absences checked after the give-back would prove
    // nothing.
    ASSERT_TRUE(armRef && handObject && handPart && riderRef);

    ObjectPool::Despawn(copy);
    EXPECT_FALSE(armRef) << "a child transform of the given-back copy";
    EXPECT_FALSE(handObject);
    EXPECT_FALSE(handPart) << "a component of an inactive child";
    EXPECT_TRUE(riderRef) << "another copy parked under it was not given back";

    ASSERT_EQ(pool->Spawn("Rigged"), copy) << "the same copy, handed out again";
    EXPECT_FALSE(armRef);
    EXPECT_FALSE(handPart);
    // Taken from the same component as handPart. The old handle stays absent while this one is
    // valid, so the life is what tells them apart and not the address.
    engine::PoolRef<Shell> again(hand->GetComponent<Shell>());
    EXPECT_TRUE(again) << "a handle taken in the new life sees it";
}

}  // namespace
