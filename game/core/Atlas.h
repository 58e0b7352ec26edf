#pragma once
// Atlas: single textures of the quality's texture folder copied into rectangles of one packed
// texture that one material draws. The slots can be renamed; a rebuild copies every slot's
// texture in again and keeps the packed texture at half size, while UV rectangles stay
// relative to the full width (Size).

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// A rectangle of the packed texture in pixels, as a rectangle packer gives it.
struct PackedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right = 0;
    int bottom = 0;
    int id = 0;
};

class Atlas {
public:
    static constexpr const char* kShader = "Quenvarold/BlendVertexColor";

    // Takes the packed texture; fills UVs with the first `count` key and rectangle pairs.
    Atlas(std::unique_ptr<engine::Texture2D> packed, int count, std::span<const std::string> keys,
          std::span<const PackedRect> uvs);

    std::unordered_map<std::string, PackedRect> UVs;
    std::vector<std::string> UsedIDs;
    int Size = 64;

    const std::shared_ptr<engine::Material>& Mat() const { return mat_; }
    engine::Texture2D* MainTexture() const { return texture_.get(); }
    std::string Name() const { return texture_ ? texture_->name() : std::string(); }
    bool Equals(const std::string& atlasName) const { return texture_ && texture_->name() == atlasName; }

    void AddId(const std::string& id);
    bool ContainsId(const std::string& id) const;

    std::optional<PackedRect> GetRect(const std::string& key) const;
    // The rectangle divided by Size; the zero rectangle for an unknown key.
    engine::Rect GetUV(const std::string& key) const;

    // Moves each old key's rectangle to its new key (both non-empty and different); rebuilds
    // and returns true when any pair was applied.
    bool Change(const std::map<std::string, std::string>& newToOld);
    // The same for one key, only when a texture named newKey exists in the texture folder.
    bool Change(const std::string& key, const std::string& newKey);

    void Reload();
    void Unload();

private:
    std::unique_ptr<engine::Texture2D> texture_;
    std::shared_ptr<engine::Material> mat_;
};
