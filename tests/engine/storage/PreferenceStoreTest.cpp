/*
 * Takes a file-backed store of text values through its life: changes stay in memory, a flush
 * writes a temporary file and renames it over the store, and opening reads the file back. The
 * tests break that path at chosen points, with a crash before the rename, a damaged file, a
 * blocked temporary name or a second process, and check what is left on disk. The fixture gives
 * each test a folder of its own and undoes the process-wide state afterwards. Leftovers and kept
 * copies are found by fragments of their file names.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/storage/AtomicFile.h"

#include <memory>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp_ = std::make_unique<testing_support::TempFolder>("prefs");
        folder_ = temp_->path();
        file_ = folder_ / "prefs.json";
    }
    // The hook, the shared store and the data path override belong to the process and would leak
    // into the next test. They are undone first, while the folder they may refer to still exists.
    void TearDown() override {
        PreferenceStore::SetBeforeRenameHook({});
        PreferenceStore::ResetShared();
        Application::ResetForTests();
        temp_.reset();
    }

    // The stream is a temporary that closes at the end of the statement, so the contents can be
    // read back as soon as this returns.
    static void WriteText(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as empty text, so an empty result alone does not prove
    // that the file exists.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Looks at the test folder itself, not at folders inside it, and matches the fragment anywhere
    // in the name. The order of the result is unspecified.
    std::vector<fs::path> Named(std::string_view part) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }
    std::vector<fs::path> KeptAside() const { return Named(".corrupt-"); }
    std::vector<fs::path> Unfinished() const { return Named(".tmp"); }

    std::unique_ptr<testing_support::TempFolder> temp_;
    fs::path folder_;
    fs::path file_;
};

TEST_F(PreferenceStoreTest, ValuesAreReadBackAtOnceAndReachTheDiskOnlyOnFlush) {
    PreferenceStore store(file_);
    // A missing key and a key set to empty text both read as empty; only HasKey tells them apart.
    EXPECT_EQ(store.GetString("UserData"), "");
    EXPECT_FALSE(store.HasKey("UserData"));

    EXPECT_TRUE(store.SetString("UserData", "first"));
    EXPECT_TRUE(store.SetString("Empty", ""));
    EXPECT_TRUE(store.SetString("Text", "한국어 \"quoted\"\nline\t\\"));
    EXPECT_EQ(store.GetString("UserData"), "first");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(store.HasUnflushedChanges());

    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnflushedChanges());
    // These changes stay unflushed, so a second store on the same file must still see the state of
    // the first flush: UserData is "first" and Empty exists. Deleting a key that was never set
    // does no harm.
    store.SetString("UserData", "second");
    store.DeleteKey("Empty");
    store.DeleteKey("NeverSet");

    PreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetString("UserData"), "first");
    EXPECT_TRUE(reopened.HasKey("Empty"));
    EXPECT_EQ(reopened.GetString("Text"), "한국어 \"quoted\"\nline\t\\");

    ASSERT_TRUE(store.Flush());
    PreferenceStore afterSecondFlush(file_);
    EXPECT_EQ(afterSecondFlush.GetString("UserData"), "second");
    EXPECT_FALSE(afterSecondFlush.HasKey("Empty"));
    EXPECT_TRUE(Unfinished().empty());
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedAndTheStoreStaysWritable) {
    PreferenceStore store(file_);
    store.SetString("UserData", "kept");
    LogCapture log;
    // C3 opens a two-byte sequence, but 28 is not a continuation byte, so the value is malformed.
    // The next line does the same to a key. Both are turned away before they reach the store,
    // which leaves the old value in place and the flush below able to write.
    EXPECT_FALSE(store.SetString("UserData", std::string("\xC3\x28", 2)));
    EXPECT_FALSE(store.SetString(std::string("\xFF", 1), "value"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(store.GetString("UserData"), "kept");
    EXPECT_TRUE(store.Flush());
}

TEST_F(PreferenceStoreTest, ACrashBetweenWriteAndRenameLeavesTheOldStoreWhole) {
    {
        PreferenceStore store(file_);
        store.SetString("UserData", "old save");
        ASSERT_TRUE(store.Flush());
    }
    const std::string before = ReadText(file_);

    // The statement runs in a child process, so the hook and the unflushed store end with it and
    // the parent carries on. Exit code 7 shows that the hook was reached, which is after the write
    // and before the rename.
    EXPECT_EXIT(
        {
            PreferenceStore store(file_);
            store.SetString("UserData", "new save");
            PreferenceStore::SetBeforeRenameHook([](const fs::path&) { ::_exit(7); });
            store.Flush();
        },
        ::testing::ExitedWithCode(7), "");

    // The crashed flush left its complete temporary file, and nothing else changed.
    const std::vector<fs::path> unfinished = Unfinished();
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_NE(ReadText(unfinished[0]).find("new save"), std::string::npos);
    EXPECT_EQ(ReadText(file_), before);

    LogCapture log;
    // Opening discards the ended process's temporary file, although it is complete, and does not
    // adopt it. Only a rename makes a new state count.
    PreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetString("UserData"), "old save");
    EXPECT_TRUE(Unfinished().empty()) << "the crashed process's write is gone";
    EXPECT_TRUE(log.Contains("unfinished write"));
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(PreferenceStoreTest, AnUnreadableStoreIsKeptAsideAndNeverOverwritten) {
    // The last three are valid JSON but not an object of texts. In the final one a single nested
    // value condemns the whole file, so the good UserData beside it is not loaded either.
    const std::string cases[] = {
        "not json at all",
        "",
        "{\"UserData\": \"cut off",
        "[\"UserData\", \"a list\"]",
        "{\"UserData\": 5}",
        "{\"UserData\": \"valid\", \"Volume\": {\"nested\": 1}}",
    };
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        WriteText(file_, contents);
        // Copies from earlier rounds stay in the folder, so each round expects one more than it
        // found; the sixth starts with five.
        const size_t keptBefore = KeptAside().size();

        LogCapture log;
        PreferenceStore store(file_);
        EXPECT_FALSE(store.HasKey("UserData"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(file_.string()));

        // Each damaged file is kept byte for byte, even several within the same second.
        const std::vector<fs::path> kept = KeptAside();
        ASSERT_EQ(kept.size(), keptBefore + 1);
        bool found = false;
        // The new copy is recognised by its contents, which differ from case to case, not by its
        // name.
        for (const fs::path& path : kept) found = found || ReadText(path) == contents;
        EXPECT_TRUE(found);

        store.SetString("UserData", "fresh");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file_).GetString("UserData"), "fresh");
        fs::remove(file_);
    }
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeMovedAsideRefusesToFlush) {
    // A name so long that the kept-aside name would exceed the file-name limit.
    const fs::path file = folder_ / (std::string(240, 'p') + ".json");
    // The name is 245 bytes long, within the usual limit of 255, so this write works. Adding
    // ".corrupt-" makes 254, which leaves room for one more character.
    WriteText(file, "damaged");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(log.Contains("will not be overwritten"));
    store.SetString("UserData", "new");
    EXPECT_EQ(store.GetString("UserData"), "new");
    // The store goes on working in memory, but a flush would replace the only copy of the damaged
    // contents, so it has to fail.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadText(file), "damaged");
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsTheOldFileAndTheUnflushedValues) {
    PreferenceStore store(file_);
    store.SetString("UserData", "old");
    ASSERT_TRUE(store.Flush());

    store.SetString("UserData", "new");
    // This is the name the next flush will write to, so no other flush may come in between. A
    // folder in its place makes the write fail, and the folder inside it keeps it from being
    // removed as an empty one.
    const fs::path blocked = AtomicFile::NextTemporary(file_);
    fs::create_directories(blocked / "blocker");
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.HasUnflushedChanges());
    EXPECT_EQ(store.GetString("UserData"), "new");
    EXPECT_EQ(PreferenceStore(file_).GetString("UserData"), "old");

    // The failed flush kept its changes pending, so the same store only needs to be flushed again.
    fs::remove_all(blocked);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(file_).GetString("UserData"), "new");
}

TEST_F(PreferenceStoreTest, TheSharedStoreLivesInTheDataFolderAndCreatesIt) {
    Application::SetDataPathOverride(folder_ / "data");
    // The shared store takes its path when it is made. The override therefore comes first, and an
    // instance from before it is dropped.
    PreferenceStore::ResetShared();
    PreferenceStore& shared = PreferenceStore::Shared();
    EXPECT_EQ(shared.FilePath(), folder_ / "data" / "prefs.json");
    EXPECT_EQ(&shared, &PreferenceStore::Shared());
    shared.SetString("UserData", "x");
    ASSERT_TRUE(shared.Flush());
    EXPECT_TRUE(fs::exists(folder_ / "data" / "prefs.json"));

    PreferenceStore::ResetShared(file_);
    EXPECT_EQ(PreferenceStore::Shared().FilePath(), file_);
}

// Two processes flushing one store side by side: every flush of either replaces the file
// whole and says so, and neither removes the other's write in progress.
TEST_F(PreferenceStoreTest, TwoProcessesFlushingOneStoreEachReplaceItWhole) {
    constexpr int kFlushes = 150;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child's gtest failures would not reach the parent, so it counts failed flushes and
    // reports through its exit code. Leaving with _exit also skips the fixture's teardown, which
    // would delete the folder the parent is still using.
    if (child == 0) {
        PreferenceStore store(file_);
        int failed = 0;
        for (int i = 0; i < kFlushes; ++i) {
            store.SetString("UserData", "child " + std::to_string(i));
            if (!store.Flush()) ++failed;
        }
        ::_exit(failed == 0 ? 0 : 1);
    }
    int failed = 0;
    {
        PreferenceStore store(file_);
        for (int i = 0; i < kFlushes; ++i) {
            store.SetString("UserData", "parent " + std::to_string(i));
            if (!store.Flush()) ++failed;
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a flush of the other process failed";
    EXPECT_EQ(failed, 0);
    // Which process renames last is open, but the file must then hold that one's final value,
    // "parent 149" or "child 149". An older number would mean that a finished flush had been lost.
    const std::string last = PreferenceStore(file_).GetString("UserData");
    EXPECT_TRUE(last == "parent " + std::to_string(kFlushes - 1) || last == "child " + std::to_string(kFlushes - 1))
        << last;
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_TRUE(KeptAside().empty());
}

// Opening a store clears the unfinished writes of processes that ended (and of this one),
// never a write another running process has under way.
TEST_F(PreferenceStoreTest, OpeningAStoreRemovesOnlyTheUnfinishedWritesOfEndedProcesses) {
    // Yields the id of a process that has surely ended. Without the wait it would remain as a
    // zombie, whose id still exists.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);

    auto leftover = [&](const std::string& suffix) {
        const fs::path path = file_.string() + suffix;
        WriteText(path, "{}");
        return path;
    };
    // The parent of this test process is alive, so its id stands for another running writer. The
    // name below it has no process id after .tmp- and must be left alone as well.
    const fs::path running = leftover(".tmp-" + std::to_string(::getppid()) + "-1");
    const fs::path other = leftover(".tmp-notes");
    // These three must go: one of the ended process, one with this process's own id and one
    // without an id. They make up the count of 3 in the log.
    const fs::path gone[] = {leftover(".tmp-" + std::to_string(ended) + "-4"),
                             leftover(".tmp-" + std::to_string(::getpid()) + "-2"), leftover(".tmp")};
    WriteText(file_, "{\"UserData\": \"kept\"}");

    LogCapture log;
    PreferenceStore store(file_);
    EXPECT_EQ(store.GetString("UserData"), "kept");
    EXPECT_TRUE(fs::exists(running)) << "a running process's write";
    EXPECT_TRUE(fs::exists(other)) << "not a write of the store";
    for (const fs::path& path : gone) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(log.Contains("discarded 3 unfinished"));
}

}  // namespace
}  // namespace engine
