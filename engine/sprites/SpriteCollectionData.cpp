/*
 * Builds one material per sheet page and keeps a by-name cache of loaded collections.
 * SpriteCollections::Load reads a sheet only when the cache has no entry. Instantiate shares the
 * sheet but copies the materials, so swapping a texture on a copy leaves the cached instance
 * alone. Material i belongs to page i, which MaterialFor and ReloadTextures rely on.
 */
#include "engine/sprites/SpriteCollectionData.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/sprites/SpritePlatform.h"

namespace engine {

SpriteCollectionData::SpriteCollectionData(std::shared_ptr<const SpriteSheet> sheet)
    : Object(sheet->name()), sheet_(std::move(sheet)) {
    const Shader* shader = Shader::Find("Sprites/Default");
    for (int i = 0; i < sheet_->pageCount(); ++i) {
        auto material = Material::Create(shader);
        material->SetMainTexture(sheet_->page(i));
        materials_.push_back(std::move(material));
    }
}

std::unique_ptr<SpriteCollectionData> SpriteCollectionData::Instantiate() const {
    auto copy = std::make_unique<SpriteCollectionData>(sheet_);
    // The constructor has already made default materials; copies of this instance's materials take
    // their places.
    for (size_t i = 0; i < materials_.size(); ++i) copy->materials_[i] = Material::Copy(*materials_[i]);
    copy->copy_ = true;
    // A source material may have lost its texture, so the copy is bound to the sheet's pages
    // again.
    copy->ReloadTextures();
    return copy;
}

void SpriteCollectionData::ReloadTextures() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i]->mainTexture() != sheet_->page(static_cast<int>(i))) {
            materials_[i]->SetMainTexture(sheet_->page(static_cast<int>(i)));
        }
    }
}

int SpriteCollectionData::GetSpriteIdByName(std::string_view sprite) const {
    const SpriteDefinition* found = sheet_->Find(sprite);
    // The id is the position in definitions(), so it has meaning for this sheet only.
    return found ? static_cast<int>(found - sheet_->definitions().data()) : -1;
}

const std::shared_ptr<Material>& SpriteCollectionData::MaterialFor(const SpriteDefinition& definition) const {
    // The page is used unchecked, so definition must come from this collection's sheet.
    return materials_[static_cast<size_t>(definition.page)];
}

namespace {

std::unordered_map<std::string, std::shared_ptr<SpriteCollectionData>>& Loaded() {
    static std::unordered_map<std::string, std::shared_ptr<SpriteCollectionData>> loaded;
    static const bool hooked = [] {
        Runtime::AddResetHook(&SpriteCollections::ResetPlatformData);
        return true;
    }();
    (void)hooked;
    return loaded;
}

}  // namespace

std::shared_ptr<SpriteCollectionData> SpriteCollections::Load(std::string_view name) {
    auto& loaded = Loaded();
    const std::string key(name);
    // The key leaves out the platform: after a platform change the cached set is still returned
    // until ResetPlatformData.
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
    std::shared_ptr<const SpriteSheet> sheet = SpriteSheet::Load(name, SpritePlatform::Current());
    if (!sheet) {
        Log::Once(LogLevel::Error, "sprite-collection:" + key,
                  "no sprite collection " + key + " at " + SpritePlatform::Current());
        return nullptr;
    }
    auto data = std::make_shared<SpriteCollectionData>(std::move(sheet));
    loaded.emplace(key, data);
    return data;
}

void SpriteCollections::ResetPlatformData() { Loaded().clear(); }

int SpriteCollections::LoadedCount() { return static_cast<int>(Loaded().size()); }

}  // namespace engine
