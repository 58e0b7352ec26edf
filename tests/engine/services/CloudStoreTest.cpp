/*
 * Exercises the store directly, without server or client: path rules, users and tokens, node text,
 * child queries, random draws and the event log. Apart from the static path checks, each test
 * opens its own database in a fresh temporary folder, so no rows are shared. The random generator
 * is the exception, being replaced for the whole process, and the test that swaps it has to put it
 * back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/services/CloudStore.h"
#include "engine/services/Secrets.h"
#include "support/TempFolder.h"

namespace {

using engine::CloudStore;
using testing_support::TempFolder;

// Checks two separate questions for each path: whether it is well formed, and whether user "u1"
// may use it.
TEST(CloudStoreTest, PathsAreNamesBelowTheRootAndUsersReachOnlyTheirOwn) {
    struct Case {
        const char* path;
        bool valid;
        bool reachableByU1;
    };
    // A valid path need not be reachable. The user's id has to be the second name, so "scores/u1"
    // and "userDatas/u1/settings" pass, while "userDatas" has no second name and "u1" has the id
    // in first place. A malformed path is never reachable, even when it begins with the user's own
    // node.
    const Case cases[] = {
        {"userDatas/u1", true, true},
        {"userDatas/u1/settings", true, true},
        {"scores/u1", true, true},
        {"userDatas/u2", true, false},
        {"userDatas", true, false},
        {"u1", true, false},
        {"userDatas/u1/../u2", false, false},
        {"userDatas/./u1", false, false},
        {"userDatas//u1", false, false},
        {"/userDatas/u1", false, false},
        {"userDatas/u1/", false, false},
        {"userDatas/u1%2Fx", false, false},
        {"userDatas/u1 x", false, false},
        {"userDatas\\u1", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloudStore::IsValidPath(c.path), c.valid) << c.path;
        EXPECT_EQ(CloudStore::MayReach(c.path, "u1"), c.reachableByU1) << c.path;
    }
    EXPECT_FALSE(CloudStore::MayReach("userDatas/u1", "")) << "nobody reaches a node without signing in";
    // Every character here is allowed, so the name fails on its length of 513 alone.
    EXPECT_FALSE(CloudStore::IsValidPath(std::string(513, 'a')));
}

TEST(CloudStoreTest, ACredentialSignsInTheSameUserAndIsNeverStoredAsWritten) {
    TempFolder folder("cloudstore");
    const std::string credential = "credential-0123456789abcdef";
    // Kept outside the block below, whose end closes the store, so that the id can be compared
    // after reopening the file.
    std::string first;
    {
        auto store = CloudStore::Open(folder / "cloud.sqlite");
        ASSERT_TRUE(store);
        auto user = store->SignIn(credential, "Mina");
        ASSERT_TRUE(user);
        first = user->id;
        // An empty display name still finds the same user: the credential decides who it is, not
        // the name.
        EXPECT_EQ(store->SignIn(credential, "")->id, first);
        EXPECT_NE(store->SignIn("another credential", "")->id, first);
        EXPECT_FALSE(store->SignIn("", "nobody"));
        const std::string token = store->IssueToken(first, 60);
        ASSERT_EQ(store->UserOfToken(token)->id, first);
        EXPECT_FALSE(store->UserOfToken(token + "0"));
        EXPECT_FALSE(store->UserOfToken(""));
        // A negative lifetime makes a token that has expired before it is first used.
        EXPECT_FALSE(store->UserOfToken(store->IssueToken(first, -1))) << "an expired token signs nobody in";
    }
    auto reopened = CloudStore::Open(folder / "cloud.sqlite");
    EXPECT_EQ(reopened->SignIn(credential, "")->id, first) << "users survive a restart";
    // Closed before the files are scanned, so that their contents are final.
    reopened.reset();
    // SQLite may remove the write-ahead file on closing. A missing file reads as empty text, in
    // which the credential is not found either.
    for (const char* name : {"cloud.sqlite", "cloud.sqlite-wal"}) {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str().find(credential), std::string::npos) << name;
    }
}

TEST(CloudStoreTest, NodesKeepTheirTextAndTheLastChildrenComeInOrder) {
    TempFolder folder("cloudstore");
    auto store = CloudStore::Open(folder / "cloud.sqlite");
    ASSERT_TRUE(store);
    // A node never written gives no value, which differs from an empty text.
    EXPECT_FALSE(store->ReadNode("userDatas/u1"));
    ASSERT_TRUE(store->WriteNode("userDatas/u1", R"({"Gold":10})"));
    ASSERT_TRUE(store->WriteNode("userDatas/u1", R"({"Gold":12})"));
    EXPECT_EQ(store->ReadNode("userDatas/u1"), R"({"Gold":12})");
    EXPECT_FALSE(store->WriteNode("userDatas/../x", "1"));

    store->WriteNode("runs/u1/a", R"({"time":30})");
    store->WriteNode("runs/u1/b", R"({"time":10})");
    store->WriteNode("runs/u1/c", R"({"time":20})");
    // A grandchild with the largest time: it must not count as a child of "runs/u1", nor appear
    // inside "c".
    store->WriteNode("runs/u1/c/deeper", R"({"time":99})");
    // The times are 30, 10 and 20, so the last two are "c" with 20 and "a" with 30, and "b" drops
    // out.
    EXPECT_EQ(nlohmann::json::parse(store->ReadLastChildren("runs/u1", "time", 2)),
              nlohmann::json::parse(R"({"c":{"time":20},"a":{"time":30}})"));
    EXPECT_EQ(store->ReadLastChildren("runs/u2", "time", 2), "{}");

    // a value stored before nesting was limited is left out, not copied level by level
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    ASSERT_TRUE(store->WriteNode("runs/u1/d", deep));
    // The limit of 9 is more than the four children, so a result of three means that "d" was left
    // out for its depth and not cut off by the limit.
    EXPECT_EQ(nlohmann::json::parse(store->ReadLastChildren("runs/u1", "time", 9)).size(), 3u);
}

TEST(CloudStoreTest, AFailingRandomGeneratorMakesNoUserAndNoToken) {
    TempFolder folder("cloudstore");
    auto store = CloudStore::Open(folder / "cloud.sqlite");
    ASSERT_TRUE(store);
    // Created while the generator still works, so the token request below fails because of the
    // draw and not because of an unknown user.
    auto known = store->SignIn("known", "");
    ASSERT_TRUE(known);
    engine::Secrets::SetGeneratorForTests([](unsigned char*, int) { return false; });
    EXPECT_FALSE(store->SignIn("newcomer", "")) << "no user id from a failed draw";
    EXPECT_EQ(store->IssueToken(known->id, 60), "") << "no token from a failed draw";
    EXPECT_EQ(engine::Secrets::RandomHex(8), "");
    // Null brings the normal generator back; without this, later tests in the same process would
    // also fail their draws.
    engine::Secrets::SetGeneratorForTests(nullptr);
    // Eight random bytes are written as sixteen hex digits.
    EXPECT_EQ(engine::Secrets::RandomHex(8).size(), 16u);
    EXPECT_FALSE(store->IssueToken(known->id, 60).empty());
}

TEST(CloudStoreTest, TheEventLogKeepsOnlyTheNewestEventsWithinItsLimit) {
    TempFolder folder("cloudstore");
    auto store = CloudStore::Open(folder / "cloud.sqlite");
    ASSERT_TRUE(store);
    store->SetEventLimits({5, 24 * 3600});
    // Events 0 to 2 are "old" and 3 to 7 are "new". With room for five of the eight, exactly the
    // three old ones have to go.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(store->AppendEvent("u1", i < 3 ? "old" : "new", "{}"));
    EXPECT_EQ(store->EventCount("old"), 0);
    EXPECT_EQ(store->EventCount("new"), 5);
}

}  // namespace
