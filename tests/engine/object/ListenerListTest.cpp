#include "engine/object/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::ListenerHandle;
using Heard = std::vector<std::string>;

class Part final : public engine::Behaviour {};

class ListenerListTest : public testing_support::RuntimeFixture {
protected:
    engine::ListenerList<int> event;
    Heard heard;

    engine::ListenerList<int>::Listener Say(std::string who) {
        return [this, who](int value) { heard.push_back(who + std::to_string(value)); };
    }
};

TEST_F(ListenerListTest, ListenersRunInTheOrderAddedAndLeaveByHandleOrOwner) {
    GameObject* owner = GameObject::Create("owner");
    Part* part = owner->AddComponent<Part>();
    const ListenerHandle a = event.Add(Say("a"));
    event.Add(part, Say("b"));
    const ListenerHandle c = event.Add(Say("c"));
    event.Add(part, Say("d"));
    EXPECT_NE(a, c);
    EXPECT_TRUE(a && c);
    EXPECT_FALSE(ListenerHandle{});

    event.Call(1);
    EXPECT_EQ(heard, (Heard{"a1", "b1", "c1", "d1"}));

    heard.clear();
    EXPECT_TRUE(event.Remove(a));
    EXPECT_FALSE(event.Remove(a));
    EXPECT_FALSE(event.Remove(ListenerHandle{}));
    EXPECT_EQ(event.RemoveOwner(part), 2);
    event.Call(2);
    EXPECT_EQ(heard, (Heard{"c2"}));
    EXPECT_EQ(event.Count(), 1u);
    event.Clear();
    EXPECT_TRUE(event.Empty());
}

// The list may outlive the objects that listen: the scene's objects go, their listeners with
// them, and a pooled copy's listeners end with the life they were added in.
TEST_F(ListenerListTest, AListenerEndsWithItsOwnersLife) {
    GameObject* sceneObject = GameObject::Create("scene object");
    Part* component = sceneObject->AddComponent<Part>();
    GameObject* pooled = GameObject::Create("pooled copy");
    event.Add(sceneObject, Say("object"));
    event.Add(component, Say("component"));
    event.Add(pooled, Say("pooled"));
    event.Add(Say("run"));
    ASSERT_EQ(event.Count(), 4u);

    engine::DestroyImmediate(sceneObject);
    pooled->NextGeneration();
    EXPECT_EQ(event.Count(), 1u);
    event.Call(1);
    EXPECT_EQ(heard, (Heard{"run1"}));

    heard.clear();
    event.Add(pooled, Say("next life"));
    event.Call(2);
    EXPECT_EQ(heard, (Heard{"run2", "next life2"}));
}

// Listeners that change the list while the event runs: a removed one that has not run yet
// does not run, one added meanwhile waits for the next call, and one may remove itself.
TEST_F(ListenerListTest, ListenersMayChangeTheListWhileTheEventRuns) {
    ListenerHandle self;
    ListenerHandle later;
    event.Add(Say("a"));
    self = event.Add([&](int value) {
        heard.push_back("self" + std::to_string(value));
        event.Remove(self);
        event.Remove(later);
        for (int i = 0; i < 40; ++i) event.Add(Say("new"));  // grows the list while it runs
    });
    later = event.Add(Say("later"));
    event.Add(Say("z"));

    event.Call(1);
    EXPECT_EQ(heard, (Heard{"a1", "self1", "z1"}));
    EXPECT_EQ(event.Count(), 42u);

    heard.clear();
    event.Call(2);
    ASSERT_EQ(heard.size(), 42u);
    EXPECT_EQ(heard.front(), "a2");
    EXPECT_EQ(heard[1], "z2");
    EXPECT_EQ(heard.back(), "new2");
}

}  // namespace
