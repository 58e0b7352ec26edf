// The atlas and collection caches: each name is loaded once and handed over at once,
// unloads by name fragment or by an exact keep list, a missing atlas cached as none, the
// first Find deciding between a private copy and the shared instance, and the start-up
// reset emptying both.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AtlasLoader.h"
#include "core/AtlasManager.h"
#include "core/LoadMainHooks.h"
#include "core/SpriteCollectionManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UISprites.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

// Writes small sprite sets to a temporary folder and points Resources at it, so the caches are
// tested with actual files. Both managers are registered as templates and are built by the first
// Inst call of a test.
class SpriteCaches : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Some names contain others: "UIIntro" is part of "UIIntroLogo" and "MainChar" part of
        // "MainCharSkin". That is what makes matching by fragment and matching by exact name give
        // different results.
        for (const char* set : {"UIIntro", "UIIntroLogo", "UIShop", "MainChar", "MainCharSkin", "Ground01", "Ground02"}) {
            Set(set);
        }
        engine::Resources::SetRootFolder(folder_.path());
        AtlasManager::RegisterTemplate();
        SpriteCollectionManager::RegisterTemplate();
    }

    // a one-page set with the sprite "<set>_icon"
    void Set(const std::string& name) {
        const auto dir = folder_.path() / "Sprites" / "2x";
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(dir / (name + ".txt")) << "scale 2\npage 0 " << name << "_0.png 4 4\nsprite " << name
                                            << "_icon 0 0 0 2 2 0 0 2 2\n";
        // The page has the 4 by 4 size that the page line of the text file declares; change both
        // together.
        engine::Texture2D page(4, 4);
        page.Fill(engine::Color32(255, 255, 255, 255));
        const auto png = page.EncodeToPNG();
        // Binary mode keeps the PNG bytes from being altered by newline translation on platforms
        // that do it.
        std::ofstream(dir / (name + "_0.png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    testing_support::TempFolder folder_{"sprite-caches"};
};

TEST_F(SpriteCaches, AnAtlasIsLoadedOnceAndHandedOverAtOnceEveryTime) {
    AtlasManager* atlases = AtlasManager::Inst();
    ASSERT_NE(atlases, nullptr);
    int calls = 0;
    engine::SpriteAtlas* first = nullptr;
    // No frame runs between this call and the checks, so the callback has to be called before
    // LoadAtlas returns.
    atlases->LoadAtlas("UIShop", [&](engine::SpriteAtlas* atlas) { ++calls, first = atlas; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(calls, 1);
    // Taken after the first load as a baseline: an equal count after the second request shows it
    // was answered from the cache.
    const int loaded = engine::Resources::LoadedCount();

    engine::SpriteAtlas* again = nullptr;
    atlases->LoadAtlas("UIShop", [&](engine::SpriteAtlas* atlas) { ++calls, again = atlas; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(again, first);
    EXPECT_EQ(engine::Resources::LoadedCount(), loaded) << "a cached atlas loads nothing";
    EXPECT_NE(engine::UISprites::Find("UIShop_icon"), nullptr) << "images naming its sprites draw them";

    engine::Sprite* sprite = nullptr;
    atlases->LoadSpriteAsync("UIShop", "UIShop_icon", [&](engine::Sprite* s) { sprite = s; });
    EXPECT_EQ(sprite, first->GetSprite("UIShop_icon"));

    // a missing atlas is cached as none and its sprites are none
    int missingCalls = 0;
    // The variable still holds the sprite found above, so reading null afterwards shows that the
    // callback did deliver null.
    atlases->LoadSpriteAsync("NoSuchAtlas", "x", [&](engine::Sprite* s) { ++missingCalls, sprite = s; });
    EXPECT_EQ(missingCalls, 1);
    EXPECT_EQ(sprite, nullptr);
    // HasAtlas reports that an entry exists, not that it holds an atlas: the failed load counts as
    // cached.
    EXPECT_TRUE(atlases->HasAtlas("NoSuchAtlas"));
}

TEST_F(SpriteCaches, AtlasUnloadsMatchByNameFragment) {
    AtlasManager* atlases = AtlasManager::Inst();
    // A null callback is accepted when only the caching is wanted.
    for (const char* name : {"UIIntro", "UIIntroLogo", "UIShop"}) atlases->LoadAtlas(name, nullptr);
    // "UIIntro" removes both atlases whose names contain it, while a fragment that matches nothing
    // has no effect.
    atlases->Unload({"UIIntro", "NotCached"});
    EXPECT_FALSE(atlases->HasAtlas("UIIntro"));
    EXPECT_FALSE(atlases->HasAtlas("UIIntroLogo"));
    EXPECT_TRUE(atlases->HasAtlas("UIShop"));
    EXPECT_EQ(engine::UISprites::Find("UIIntro_icon"), nullptr) << "an unloaded atlas leaves no sprite behind";

    bool done = false;
    atlases->LoadAtlases({"UIIntro", "UIIntroLogo"}, [&] { done = true; });
    // Unlike the single load, completion of the group is checked only after two frames. The count
    // is then 3: the two reloaded atlases plus "UIShop", which was never unloaded.
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(atlases->loadedCount(), 3);
    atlases->UnloadAll();
    EXPECT_EQ(atlases->loadedCount(), 0);
    EXPECT_EQ(engine::UISprites::Find("UIShop_icon"), nullptr);
}

TEST_F(SpriteCaches, AnAtlasLoaderAnswersLateBoundRequestsOnlyWhileEnabled) {
    auto* holder = engine::GameObject::Create("loader");
    auto* loader = holder->AddComponent<AtlasLoader>();
    engine::SpriteAtlas* got = nullptr;
    // The loader answers as soon as it is added, without a frame, and its answer goes through
    // AtlasManager, which therefore holds the atlas afterwards.
    engine::SpriteAtlas::Request("UIShop", [&](engine::SpriteAtlas* atlas) { got = atlas; });
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(AtlasManager::Inst()->HasAtlas("UIShop"));

    loader->SetEnabled(false);
    EXPECT_FALSE(engine::SpriteAtlas::HasRequestHandler());
    // A non-null marker that is never dereferenced. With the handler gone the request must still
    // call back with null, and a callback that did not run would leave the marker in place.
    got = reinterpret_cast<engine::SpriteAtlas*>(1);
    engine::SpriteAtlas::Request("UIShop", [&](engine::SpriteAtlas* atlas) { got = atlas; });
    EXPECT_EQ(got, nullptr);
}

TEST_F(SpriteCaches, CollectionCacheRules) {
    // Each case loads its finds in order, runs one unload call and lists exactly the names that
    // must remain.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> finds;  // name, as a clone
        std::function<void(SpriteCollectionManager&)> unload;
        std::vector<std::string> kept;
    };
    // The keep list is exact, so "MainCharSkin" goes although "MainChar" stays. UnloadKey takes a
    // fragment, so "Ground" removes both ground sets. Unload takes a full name, so "Ground0"
    // removes nothing and "Ground01" removes one.
    const Case cases[] = {
        {"unload all but an exact keep list",
         {{"MainChar", true}, {"MainCharSkin", true}, {"Ground01", false}},
         [](SpriteCollectionManager& m) { m.UnloadAll({"MainChar"}); },
         {"MainChar"}},
        {"unload by key fragment",
         {{"MainChar", true}, {"Ground01", false}, {"Ground02", true}},
         [](SpriteCollectionManager& m) { m.UnloadKey("Ground"); },
         {"MainChar"}},
        {"unload by exact name, an uncached name does nothing",
         {{"Ground01", true}, {"Ground02", true}},
         [](SpriteCollectionManager& m) { m.Unload("Ground0"), m.Unload("Ground01"), m.Unload("Nowhere"); },
         {"Ground02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteCollectionManager* collections = SpriteCollectionManager::Inst();
        ASSERT_NE(collections, nullptr);
        for (const auto& [name, clone] : c.finds) ASSERT_NE(collections->Find(name, clone), nullptr) << name;
        c.unload(*collections);
        // The count and the lookups below work together: all the expected names are present and
        // nothing else is.
        EXPECT_EQ(collections->loadedCount(), static_cast<int>(c.kept.size()));
        for (const std::string& name : c.kept) EXPECT_TRUE(collections->Contains(name)) << name;
        // Without this, collections would leak into the next case: "MainChar", kept by the second,
        // would make the count in the third 2 instead of 1.
        SpriteCollectionManager::Clear();
    }
}

TEST_F(SpriteCaches, TheFirstFindDecidesBetweenAPrivateCopyAndTheSharedInstance) {
    SpriteCollectionManager* collections = SpriteCollectionManager::Inst();
    auto clone = collections->Find("MainChar", true);
    auto shared = collections->Find("Ground01", false);
    ASSERT_TRUE(clone && shared);
    EXPECT_TRUE(collections->Get("MainChar")->IsClone);
    EXPECT_TRUE(clone->isCopy());
    // Load gives the shared instance, so a different pointer here and an equal one for "Ground01"
    // tell a private copy from the shared data.
    EXPECT_NE(clone, engine::SpriteCollections::Load("MainChar"));
    EXPECT_FALSE(collections->Get("Ground01")->IsClone);
    EXPECT_EQ(shared, engine::SpriteCollections::Load("Ground01"));

    // The flag counts only when the name is not cached yet. A caller that needs a private copy can
    // therefore receive shared data if someone else asked first with false.
    EXPECT_EQ(collections->Find("MainChar", false), clone) << "the other flag gives the cached data unchanged";
    EXPECT_EQ(collections->Find("Ground01", true), shared);
    EXPECT_TRUE(collections->Get("MainChar")->IsClone);

    // Preload takes no flag and caches private copies.
    collections->Preload({"Ground02"});
    EXPECT_TRUE(collections->Get("Ground02")->IsClone);
    // Unlike an atlas, a collection that cannot be loaded leaves no entry behind.
    EXPECT_EQ(collections->Find("Nowhere", true), nullptr);
    EXPECT_FALSE(collections->Contains("Nowhere"));
}

TEST_F(SpriteCaches, TheStartUpResetEmptiesAndClearsBothCaches) {
    AtlasManager::Inst()->LoadAtlas("UIShop", nullptr);
    SpriteCollectionManager::Inst()->Find("MainChar", true);
    LoadMainHooks& hooks = LoadMainHooks::Get();
    // The hooks are callables that must have been set before they are used, so this stops the test
    // before an empty one is called.
    ASSERT_TRUE(hooks.UnloadAtlases && hooks.UnloadSpriteCollections && hooks.ClearAtlasManager &&
                hooks.ClearSpriteCollectionManager && hooks.CreateAtlasManager && hooks.ResetSpritePlatformData);
    // Both caches are emptied while their managers still exist, then the managers are cleared. The
    // counts are read in between because Inst would build a new manager after the clear, which is
    // also why the later checks use IsValid.
    hooks.UnloadAtlases();
    hooks.UnloadSpriteCollections({});
    EXPECT_EQ(AtlasManager::Inst()->loadedCount(), 0);
    EXPECT_EQ(SpriteCollectionManager::Inst()->loadedCount(), 0);
    hooks.ClearAtlasManager();
    hooks.ClearSpriteCollectionManager();
    EXPECT_FALSE(AtlasManager::IsValid());
    EXPECT_FALSE(SpriteCollectionManager::IsValid());
    hooks.CreateAtlasManager();
    EXPECT_TRUE(AtlasManager::IsValid());
}

}  // namespace
