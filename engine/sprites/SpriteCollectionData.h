#pragma once
// SpriteCollectionData: a sprite collection of the world (map tiles, drops, shells,
// shadows, attachments) at one scale: its sprite definitions by name and one material per
// page whose main texture is the page.
//
// Instances: SpriteCollections::Load gives the platform instance, shared by every user.
// Instantiate makes a private copy with materials of its own (bound to the same pages);
// a copy whose materials lost their texture (swapped, released) binds them again with
// ReloadTextures. The pages live as long as any instance using them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/sprites/SpriteSheet.h"

namespace engine {

class SpriteCollectionData final : public Object {
public:
    explicit SpriteCollectionData(std::shared_ptr<const SpriteSheet> sheet);

    std::unique_ptr<SpriteCollectionData> Instantiate() const;
    void ReloadTextures();

    const SpriteDefinition* FindDefinition(std::string_view sprite) const { return sheet_->Find(sprite); }
    int GetSpriteIdByName(std::string_view sprite) const;
    Sprite* GetSprite(std::string_view sprite) const { return sheet_->GetSprite(sprite); }
    const std::vector<SpriteDefinition>& definitions() const { return sheet_->definitions(); }
    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    const std::shared_ptr<Material>& MaterialFor(const SpriteDefinition& definition) const;
    const SpriteSheet& sheet() const { return *sheet_; }
    bool isCopy() const { return copy_; }

private:
    std::shared_ptr<const SpriteSheet> sheet_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool copy_ = false;
};

// The by-name index of collections: the instance of the current platform's set, loaded on
// first use and kept until ResetPlatformData (then the next Load reads the set of the
// platform current at that time).
class SpriteCollections {
public:
    // nullptr (logged once) when no set of that name exists. A holder keeps its instance
    // alive across ResetPlatformData.
    static std::shared_ptr<SpriteCollectionData> Load(std::string_view name);
    static void ResetPlatformData();
    static int LoadedCount();
};

}  // namespace engine
