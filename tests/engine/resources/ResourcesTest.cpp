/*
 * Checks how assets are found, shared and released by Resources. The fixture builds a temporary
 * resources folder with a few text files and makes it the root before each test, so lookups depend
 * on nothing else on the machine. Tests then load text assets by path and templates by their
 * registered name, watch what unloading does to the Refs that hold them, and finally clear the
 * root to see which folders are used instead.
 */
#include <memory>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace engine_test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class Store : public testing_support::RuntimeFixture {
protected:
    // The root is a subfolder of the temporary one, so that outside.txt can lie beside it and
    // still be removed with the rest. That file has to exist: otherwise a path leading out would
    // give null merely because nothing was there. The folders are created before writing, since a
    // stream does not create them.
    void SetUp() override {
        RuntimeFixture::SetUp();
        temp = std::make_unique<testing_support::TempFolder>("resources");
        folder = *temp / "root";
        fs::create_directories(folder / "Data");
        Write(folder / "Data" / "Table.txt", "row|1\nrow|2\n");
        Write(folder / "Note", "plain");
        Write(folder.parent_path() / "outside.txt", "secret");
        Resources::SetRootFolder(folder);
    }
    void TearDown() override {
        temp.reset();
        RuntimeFixture::TearDown();
    }
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    std::unique_ptr<testing_support::TempFolder> temp;
    fs::path folder;
};

TEST_F(Store, TextAssetsAreFoundWithOrWithoutAnExtensionAndMissingOnesGiveNull) {
    auto* table = Resources::Load<TextAsset>("Data/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "row|1\nrow|2\n");
    EXPECT_EQ(table->name(), "Table");
    // A second load gives the same object, not another copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Table"), table);
    ASSERT_NE(Resources::Load<TextAsset>("Note"), nullptr);

    LogCapture log;
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Missing"), nullptr);
    // Two failed loads of the same path, one warning: a missing asset is reported once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // a path never leads out of the resources folder
    EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
    // Starts inside the root, but one step up from Data reaches the root and the second leaves it,
    // so checking only the start of a path would miss it.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/../../outside"), nullptr);
}

TEST_F(Store, TemplatesAreBuiltByTheirRegisteredBuilder) {
    Resources::RegisterTemplate("Prefab/Thing", [](GameObject& root) {
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(root.transform(), false);
        part->transform()->SetLocalPosition({1, 2, 0});
    });
    EXPECT_TRUE(Resources::HasTemplate("Prefab/Thing"));
    auto* prefab = Resources::Load<Template>("Prefab/Thing");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "Thing");
    GameObject* a = Instantiate(prefab);
    GameObject* b = Instantiate(prefab);
    ASSERT_NE(a, nullptr);
    // Each call makes an object of its own from the one shared template.
    EXPECT_NE(a, b);
    ASSERT_NE(a->transform()->Find("Part"), nullptr);
    EXPECT_EQ(a->transform()->Find("Part")->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(Resources::Load<Template>("Prefab/Nothing"), nullptr);
}

TEST_F(Store, UnloadUnusedAssetsKeepsOnlyWhatARefHolds) {
    Resources::RegisterTemplate("Prefab/Held", [](GameObject&) {});
    Ref<Template> held = Resources::Load<Template>("Prefab/Held");
    Ref<TextAsset> dropped = Resources::Load<TextAsset>("Note");
    ASSERT_TRUE(held);
    ASSERT_TRUE(dropped);
    // Lets go of the text asset before the unloading; the template's Ref stays set, so exactly one
    // asset is left.
    dropped.Reset();
    Ref<TextAsset> watcher;  // an unset Ref holds nothing
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(held);
    EXPECT_EQ(Resources::LoadedCount(), 1);

    // Unloading by name of the asset works even while a Ref holds it, and that Ref then tests as
    // false. The registration survives, which is why the template can be loaded again below.
    Resources::UnloadAsset(held.get());
    EXPECT_FALSE(held);
    EXPECT_EQ(Resources::LoadedCount(), 0);
    EXPECT_NE(Resources::Load<Template>("Prefab/Held"), nullptr);  // loads afresh
}

TEST_F(Store, TheFolderComesFromTheSettingThenTheEnvironment) {
    EXPECT_EQ(Resources::RootFolders(), std::vector<fs::path>{folder});
    // An empty path clears the setting made in SetUp, so the environment variable gets its turn.
    Resources::SetRootFolder({});
    ::setenv("ONAIR_RESOURCES", folder.c_str(), 1);
    EXPECT_EQ(Resources::RootFolders(), std::vector<fs::path>{folder});
    ::unsetenv("ONAIR_RESOURCES");
    std::vector<fs::path> defaults = Resources::RootFolders();
    // Stops the test before the two entries are read by index.
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[0].filename(), "resources");
    // an installed game: bin/onair reads share/onair/resources
    EXPECT_EQ(defaults[1], (defaults[0].parent_path().parent_path() / "share" / "onair" / "resources").lexically_normal());
}

}  // namespace
}  // namespace engine_test
