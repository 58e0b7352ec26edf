#pragma once
// Resources: the resource store. Assets are loaded by type and path ("Prefab/DataManager",
// "Data/CharInfo"); a path never names a file extension.
//
// Ownership: the store owns every asset it loaded; Load returns a pointer that stays valid
// until the asset is released (UnloadUnusedAssets, UnloadAsset, ResetForTests). Keep a
// Ref<T> to hold an asset across frames: a Ref both guards against release and counts as a
// reference for UnloadUnusedAssets.
//
// Callers may rely on:
// - A missing resource gives nullptr (logged once per path), never a crash.
// - Loading the same type and path twice gives the same asset until it is released.
// - Kinds: Template (builders registered with RegisterTemplate) and TextAsset (files below
//   the resources folder, any extension) come built in; other kinds (sprites, clips, skeleton
//   data) plug in with RegisterLoader.
// - The resources folder is, in order: the folder set by SetRootFolder, else the environment
//   variable ONAIR_RESOURCES, else "resources" next to the running binary, else
//   "../share/onair/resources" from it (an installed game), else the build's resources folder.
// Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Template.h"

namespace engine {

class Resources {
public:
    // A loader makes the asset of its kind at path, or nullptr when there is none.
    using Loader = std::function<std::unique_ptr<Object>(std::string_view path)>;

    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(LoadAs(std::type_index(typeid(T)), path));
    }

    // registration
    template <class T>
    static void RegisterLoader(Loader loader) {
        RegisterLoaderFor(std::type_index(typeid(T)), std::move(loader));
    }
    // Registering a path again replaces its builder (a loaded template keeps the old one
    // until it is released).
    static void RegisterTemplate(std::string path, Template::Builder builder);
    static bool HasTemplate(std::string_view path);

    // release
    // Releases every loaded asset that no Ref holds.
    static void UnloadUnusedAssets();
    // Releases one asset now, whoever holds it (their Refs then read absent).
    static void UnloadAsset(Object* asset);
    static int LoadedCount();

    // folders
    static void SetRootFolder(std::filesystem::path folder);
    static std::vector<std::filesystem::path> RootFolders();
    // The file that a text path names, or empty when none exists.
    static std::filesystem::path FindFile(std::string_view path);
    // The first folder `relative` below a resources folder that exists and can be listed;
    // empty when none can.
    static std::filesystem::path FindFolder(std::string_view relative);

    // Releases every asset and drops the folder setting; registrations stay.
    static void ResetForTests();
    // The template registrations as they stand, and putting them back: a test that registers
    // templates of its own under the game's names leaves the game's builders to the next test.
    using TemplateSet = std::unordered_map<std::string, Template::Builder>;
    static TemplateSet TemplatesForTests();
    static void RestoreTemplatesForTests(TemplateSet saved);

private:
    static Object* LoadAs(std::type_index type, std::string_view path);
    static void RegisterLoaderFor(std::type_index type, Loader loader);
};

}  // namespace engine
