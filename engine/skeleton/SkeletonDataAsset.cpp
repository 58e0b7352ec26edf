/*
 * Loads rigs through the resource store, using a loader that finds the .json file, reads it whole
 * and parses it. Load registers that loader first and then asks the store for the path under
 * Anims/. A file that is missing or does not parse ends as the shared empty rig, so callers get a
 * usable pointer either way.
 */
#include "engine/skeleton/SkeletonDataAsset.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {

void EnsureLoader() {
    // The static's initialiser runs once, on the first call, so later calls register nothing.
    static const bool registered = [] {
        Resources::RegisterLoader<SkeletonDataAsset>([](std::string_view path) -> std::unique_ptr<Object> {
            std::string file = std::string(path) + ".json";
            std::filesystem::path found = Resources::FindFile(file);
            std::string error;
            std::unique_ptr<SkeletonData> data;
            if (found.empty()) {
                error = std::string(path) + ": file '" + file + "' not found";
            } else {
                std::ifstream in(found, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                data = SkeletonJson::Read(text.str(), path, &error);
            }
            // Both failures, no file and bad content, arrive here with error already filled in.
            if (!data) {
                Log::Error("skeleton " + error);
                return std::make_unique<SkeletonDataAsset>(SkeletonDataAsset::Empty());
            }
            return std::make_unique<SkeletonDataAsset>(std::shared_ptr<const SkeletonData>(std::move(data)));
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

// The base is initialised before data_, so the name is read while the parameter still holds the
// data. The pointer must not be null.
SkeletonDataAsset::SkeletonDataAsset(std::shared_ptr<const SkeletonData> data)
    : Object(data->name()), data_(std::move(data)) {}

const std::shared_ptr<const SkeletonData>& SkeletonDataAsset::Empty() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::Load(std::string_view name) {
    EnsureLoader();
    auto* asset = Resources::Load<SkeletonDataAsset>("Anims/" + std::string(name));
    return asset ? asset->data() : Empty();
}

}  // namespace engine
