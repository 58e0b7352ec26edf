/*
 * Looks up texture rectangles by name and identifies the set by its material's main texture, until
 * unloading empties both.
 */
#include "core/AtlasData.h"

#include "engine/resources/Resources.h"

AtlasData::AtlasData(std::shared_ptr<engine::Material> material, std::unordered_map<std::string, engine::Rect> rects)
    : mat_(std::move(material)), dic_(std::move(rects)) {}

std::string AtlasData::Id() const {
    engine::Texture* texture = mat_ ? mat_->mainTexture() : nullptr;
    return texture ? texture->name() : std::string();
}

bool AtlasData::Equals(const std::string& id) const {
    const std::string own = Id();
    // Without a texture the name is empty, so an empty id never matches.
    return !own.empty() && own == id;
}

engine::Rect AtlasData::GetRect(const std::string& key) const {
    auto found = dic_.find(key);
    return found == dic_.end() ? engine::Rect() : found->second;
}

void AtlasData::Unload() {
    if (mat_) {
        // The texture is reached through the material, so it is unloaded before the material is
        // let go.
        if (engine::Texture* texture = mat_->mainTexture()) engine::Resources::UnloadAsset(texture);
        mat_.reset();
    }
    dic_.clear();
}
