/*
 * Keeps one process-wide store of loaded assets, the loaders that make them and the template
 * builders. A load goes from LoadAs to the loader registered for the type, and the built-in text
 * loader goes on through FindFile to the folders that RootFolders lists. What a loader returns is
 * cached by type and path until one of the release calls or ResetForTests erases it. Template
 * builders and loaders live in separate tables, so releasing assets leaves the registrations in
 * place.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/resources/TextAsset.h"

#ifndef ONAIR_RESOURCES_DIR
#define ONAIR_RESOURCES_DIR ""
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// The type is part of the key, so a template and a text file may share a path without displacing
// each other.
struct AssetKey {
    std::type_index type;
    std::string path;
    bool operator==(const AssetKey& other) const { return type == other.type && path == other.path; }
};

struct AssetKeyHash {
    std::size_t operator()(const AssetKey& key) const {
        return key.type.hash_code() ^ (std::hash<std::string>()(key.path) * 31u);
    }
};

struct Store {
    std::unordered_map<std::type_index, Resources::Loader> loaders;
    std::unordered_map<std::string, Template::Builder> templates;
    std::unordered_map<AssetKey, std::unique_ptr<Object>, AssetKeyHash> assets;
    fs::path rootOverride;
    bool builtInsRegistered = false;
};

// Makes "/Prefab/DataManager/" and "Prefab/DataManager" the same key. Registration and lookup must
// both go through here or they would miss each other. A path of slashes alone becomes empty, which
// LoadAs and FindFile treat as not found.
std::string Normalize(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

std::string LastPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Compares whole parts between slashes: "Data/../x" is refused, while "Data/a..b" passes because
// no part is exactly "..".
bool Escapes(std::string_view path) {
    // resource paths are names below the folder, never a way out of it
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return true;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return false;
}

// Reads the link that Linux keeps to the running binary. On failure the result is empty, and
// RootFolders leaves out the folders derived from it.
fs::path ExecutableFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

void RegisterBuiltIns(Store& store);

Store& TheStore() {
    static Store store;
    if (!store.builtInsRegistered) {
        // Set before registering, so a call to TheStore made during registration would not start
        // it again.
        store.builtInsRegistered = true;
        RegisterBuiltIns(store);
    }
    return store;
}

void RegisterBuiltIns(Store& store) {
    // Runs at load time with the path already normalized by LoadAs, so it matches the keys
    // RegisterTemplate wrote.
    store.loaders.emplace(std::type_index(typeid(Template)), [](std::string_view path) -> std::unique_ptr<Object> {
        Store& s = TheStore();
        auto found = s.templates.find(std::string(path));
        if (found == s.templates.end()) return nullptr;
        return std::make_unique<Template>(LastPart(path), found->second);
    });
    store.loaders.emplace(std::type_index(typeid(TextAsset)), [](std::string_view path) -> std::unique_ptr<Object> {
        fs::path file = Resources::FindFile(path);
        if (file.empty()) return nullptr;
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::ostringstream content;
        content << in.rdbuf();
        return std::make_unique<TextAsset>(LastPart(path), content.str());
    });
}

}  // namespace

// Looks in the cache first, then asks the type's loader. An empty or escaping path never reaches
// the loader, and an exception from it that derives from std::exception is logged and ends as not
// found. Failures are not cached: the next Load tries again, so a template registered after a miss
// is found.
Object* Resources::LoadAs(std::type_index type, std::string_view rawPath) {
    Store& store = TheStore();
    std::string path = Normalize(rawPath);
    AssetKey key{type, path};
    if (auto found = store.assets.find(key); found != store.assets.end()) return found->second.get();
    auto loader = store.loaders.find(type);
    if (loader == store.loaders.end()) {
        Log::Once(LogLevel::Error, std::string("resource-kind:") + type.name(),
                  std::string("no loader for resources of kind ") + type.name());
        return nullptr;
    }
    std::unique_ptr<Object> asset;
    if (!path.empty() && !Escapes(path)) {
        try {
            asset = loader->second(path);
        } catch (const std::exception& e) {
            Log::Error("resource '" + path + "' failed to load: " + e.what());
        }
    }
    if (!asset) {
        Log::Once(LogLevel::Warning, "resource-missing:" + path, "resource not found: '" + path + "'");
        return nullptr;
    }
    // Taken before the move below empties asset. The object itself stays where it is when the map
    // grows, so the pointer outlives later loads.
    Object* raw = asset.get();
    store.assets.emplace(std::move(key), std::move(asset));
    return raw;
}

void Resources::RegisterLoaderFor(std::type_index type, Loader loader) {
    TheStore().loaders[type] = std::move(loader);
}

void Resources::RegisterTemplate(std::string path, Template::Builder builder) {
    TheStore().templates[Normalize(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) { return TheStore().templates.count(Normalize(path)) > 0; }

void Resources::UnloadUnusedAssets() {
    Store& store = TheStore();
    for (auto it = store.assets.begin(); it != store.assets.end();) {
        // the asset's own count is 1; any more is a Ref somewhere
        if (SlotOf(it->second.get())->refs <= 1) {
            it = store.assets.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds the entry by comparing addresses, a walk over all loaded assets. A pointer the store does
// not hold changes nothing.
void Resources::UnloadAsset(Object* asset) {
    if (!asset) return;
    Store& store = TheStore();
    for (auto it = store.assets.begin(); it != store.assets.end(); ++it) {
        if (it->second.get() == asset) {
            store.assets.erase(it);
            return;
        }
    }
}

int Resources::LoadedCount() { return static_cast<int>(TheStore().assets.size()); }

void Resources::SetRootFolder(fs::path folder) { TheStore().rootOverride = std::move(folder); }

// An override or a non-empty environment variable replaces the whole list; it is not merely
// searched first. Otherwise a binary in /usr/bin gives /usr/bin/resources, then
// /usr/share/onair/resources, then the build's folder if it is set and not already listed.
std::vector<fs::path> Resources::RootFolders() {
    const Store& store = TheStore();
    if (!store.rootOverride.empty()) return {store.rootOverride};
    if (const char* env = std::getenv("ONAIR_RESOURCES"); env && *env) return {fs::path(env)};
    std::vector<fs::path> folders;
    fs::path beside = ExecutableFolder();
    if (!beside.empty()) {
        folders.push_back(beside / "resources");
        folders.push_back((beside.parent_path() / "share" / "onair" / "resources").lexically_normal());
    }
    fs::path built = ONAIR_RESOURCES_DIR;
    if (!built.empty() && std::find(folders.begin(), folders.end(), built) == folders.end()) folders.push_back(built);
    return folders;
}

// Tries the exact name in a root, then files whose name without the last extension equals it:
// "Data/CharInfo" finds CharInfo.json. The first root with a match wins, even if a later root has
// an exact one.
fs::path Resources::FindFile(std::string_view rawPath) {
    std::string path = Normalize(rawPath);
    if (path.empty() || Escapes(path)) return {};
    std::error_code error;
    for (const fs::path& root : RootFolders()) {
        fs::path exact = root / path;
        if (fs::is_regular_file(exact, error)) return exact;
        fs::path folder = exact.parent_path();
        std::string stem = exact.filename().string();
        if (!fs::is_directory(folder, error)) continue;
        std::vector<fs::path> matches;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_regular_file(error) && entry.path().stem().string() == stem) matches.push_back(entry.path());
        }
        if (!matches.empty()) {
            // Directory order is unspecified; sorting makes the choice repeatable, so CharInfo.csv
            // is taken before CharInfo.json.
            std::sort(matches.begin(), matches.end());
            return matches.front();
        }
    }
    return {};
}

fs::path Resources::FindFolder(std::string_view relative) {
    for (const fs::path& root : RootFolders()) {
        const fs::path folder = root / relative;
        std::error_code error;
        // Opening the listing is the test itself: it fails for a missing folder, a plain file or
        // one that may not be read.
        fs::directory_iterator listing(folder, error);
        if (!error) return folder;
    }
    return {};
}

Resources::TemplateSet Resources::TemplatesForTests() { return TheStore().templates; }

void Resources::RestoreTemplatesForTests(TemplateSet saved) { TheStore().templates = std::move(saved); }

// Assets go even while Refs hold them. The built-in loaders remain, as builtInsRegistered is left
// set.
void Resources::ResetForTests() {
    Store& store = TheStore();
    store.assets.clear();
    store.rootOverride.clear();
}

}  // namespace engine
