/*
 * Drives scene loads frame by frame and checks which objects are created, destroyed or kept, and
 * in what order. Member components append their lifecycle calls to one shared list, which the
 * tests compare with an exact sequence. A requested load takes effect only once a frame runs, so
 * the tests call Frames before looking for its results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

std::vector<std::string>& Events() {
    static std::vector<std::string> lines;
    return lines;
}

class Member : public Behaviour {
public:
    // Set on a single instance, this makes its OnDestroy create an object in the middle of a
    // scene's teardown.
    bool leavesAnObjectBehind = false;

protected:
    void Awake() override { Events().push_back(gameObject()->name() + ".Awake"); }
    void Start() override { Events().push_back(gameObject()->name() + ".Start"); }
    void OnDestroy() override {
        Events().push_back(gameObject()->name() + ".OnDestroy");
        if (leavesAnObjectBehind) GameObject::Create("Leftover");
    }
};

class Scenes : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The list is static and outlives a test, so entries left by an earlier one would break
        // the exact comparisons.
        Events().clear();
        SceneManager::RegisterScene("First", [] {
            GameObject::Create("F1")->AddComponent<Member>();
            GameObject::Create("F2")->AddComponent<Member>();
        });
        SceneManager::RegisterScene("Second", [] { GameObject::Create("S1")->AddComponent<Member>(); });
    }
};

TEST_F(Scenes, ALoadReplacesEveryObjectNotKeptAtTheEndOfTheFrame) {
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    Frames(1);
    Scene first = SceneManager::GetActiveScene();
    EXPECT_EQ(first.name(), "First");
    // the builder ran first, then every Awake in creation order
    EXPECT_EQ(Events(), (std::vector<std::string>{"F1.Awake", "F2.Awake"}));

    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Member>();
    DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    GameObject* child = GameObject::Create("Child");
    // The child is never marked itself; taking a kept parent is enough to move it into the
    // parent's scene.
    child->transform()->SetParent(kept->transform());
    EXPECT_EQ(child->scene(), kept->scene());
    Ref<GameObject> keptRef = kept;

    // Lets the outstanding Start calls run before the list is cleared, so that only events of the
    // next load are compared.
    Frames(1);
    Events().clear();
    FindObjectOfType<Member>()->leavesAnObjectBehind = true;  // F1
    SceneManager::LoadScene("Second");
    Frames(1);
    // Kept.OnDestroy must not appear, and S1.Start is not due until the following frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"F1.OnDestroy", "F2.OnDestroy", "S1.Awake"}));
    EXPECT_TRUE(keptRef);
    // what a destruction hook made goes with the old scene too
    for (Transform* node : FindObjectsOfType<Transform>(true)) EXPECT_NE(node->gameObject()->name(), "Leftover");
    EXPECT_FALSE(first.isLoaded());
    EXPECT_EQ(FindObjectsOfType<Member>().size(), 2u);  // Kept and S1

    LogCapture log;
    // An unregistered name logs one error per call, two in all, and the active scene stays as it
    // was.
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("First");
    Frames(2);  // loaded, then started
    Events().clear();
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(load, nullptr);
    load->SetAllowSceneActivation(false);
    bool completed = false;
    load->OnCompleted([&] { completed = true; });

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(load->progress());
    }
    // The first sample must lie below 0.9, so the background load has to spread over more than one
    // frame.
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_TRUE(Events().empty());  // the old scene lives on meanwhile

    load->SetAllowSceneActivation(true);
    // One frame after permission is given, the teardown, S1's Awake and the completion callback
    // have all happened.
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(Events(), (std::vector<std::string>{"F1.OnDestroy", "F2.OnDestroy", "S1.Awake"}));
    Frames(1);
    EXPECT_EQ(Events().back(), "S1.Start");
}

}  // namespace
}  // namespace engine_test
