/*
 * Keeps a packed texture, a material that shows it and a map from texture key to pixel rect.
 * Lookups turn a key into a rect or into texture fractions. Renaming a key keeps its rect and then
 * redraws the whole texture from the source images, so the picture matches the new keys. The
 * material holds only a raw pointer to the texture, so it has to be updated whenever the texture
 * is replaced or dropped.
 */
#include "core/Atlas.h"

#include <algorithm>

#include "core/TextureScale.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "world/GameUtil.h"

namespace {

const engine::Shader* AtlasShader() {
    // The shader is registered on first use and found by name afterwards, so atlases share it.
    if (const engine::Shader* shader = engine::Shader::Find(Atlas::kShader)) return shader;
    return engine::Shader::Register(Atlas::kShader, engine::ShaderEffect::VertexColorBlend, engine::Shader::StandardProperties());
}

}  // namespace

Atlas::Atlas(std::unique_ptr<engine::Texture2D> packed, int count, std::span<const std::string> keys,
             std::span<const PackedRect> uvs)
    : texture_(std::move(packed)), mat_(engine::Material::Create(AtlasShader())) {
    // The parameter is empty after the move, so the texture has to be read from the member here.
    mat_->SetMainTexture(texture_.get());
    // The shortest of the three bounds the loop: a count of 5 with 4 keys and 6 rects stores 4
    // entries, and a negative count stores none.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(count, 0)), keys.size(), uvs.size()});
    for (std::size_t i = 0; i < n; ++i) UVs[keys[i]] = uvs[i];
    if (texture_) Size = texture_->width();
}

void Atlas::AddId(const std::string& id) {
    if (!id.empty() && !ContainsId(id)) UsedIDs.push_back(id);
}

bool Atlas::ContainsId(const std::string& id) const { return std::find(UsedIDs.begin(), UsedIDs.end(), id) != UsedIDs.end(); }

std::optional<PackedRect> Atlas::GetRect(const std::string& key) const {
    if (key.empty()) return std::nullopt;
    auto found = UVs.find(key);
    if (found == UVs.end()) return std::nullopt;
    return found->second;
}

engine::Rect Atlas::GetUV(const std::string& key) const {
    std::optional<PackedRect> rect = GetRect(key);
    // An unknown key or a missing size gives a default rect, which also avoids a division by zero.
    if (!rect || Size <= 0) return engine::Rect();
    const float size = static_cast<float>(Size);
    // One size serves both axes, so the fractions suit a square atlas: at size 1024, x 256 and
    // width 128 become 0.25 and 0.125.
    return engine::Rect(static_cast<float>(rect->x) / size, static_cast<float>(rect->y) / size,
                        static_cast<float>(rect->width) / size, static_cast<float>(rect->height) / size);
}

bool Atlas::Change(const std::map<std::string, std::string>& newToOld) {
    bool applied = false;
    for (const auto& [newKey, oldKey] : newToOld) {
        if (newKey.empty() || oldKey.empty() || newKey == oldKey) continue;
        auto old = UVs.find(oldKey);
        if (old == UVs.end()) continue;
        // The rect is copied out first because erasing the entry invalidates the iterator.
        PackedRect rect = old->second;
        UVs.erase(old);
        UVs[newKey] = rect;
        applied = true;
    }
    // Redrawing is costly, so a batch of renames shares a single reload, and none happens if no
    // entry applied.
    if (applied) Reload();
    return applied;
}

bool Atlas::Change(const std::string& key, const std::string& newKey) {
    // The new texture must exist before the map is touched, so a refused change leaves the atlas
    // as it was.
    if (key.empty() || newKey.empty() || key == newKey || !GameUtil::ExistsTexture(newKey)) return false;
    auto old = UVs.find(key);
    if (old == UVs.end()) return false;
    PackedRect rect = old->second;
    UVs.erase(old);
    UVs[newKey] = rect;
    Reload();
    return true;
}

void Atlas::Reload() {
    if (!texture_) return;
    auto rebuilt = std::make_unique<engine::Texture2D>(texture_->width(), texture_->height());
    rebuilt->SetName(texture_->name());
    rebuilt->SetFilterMode(texture_->filterMode());
    for (const auto& [key, rect] : UVs) {
        engine::Texture2D* source = GameUtil::LoadTexture(key);
        // A key whose texture cannot be loaded is skipped and its area is not drawn, but its rect
        // stays in the map.
        if (!source) continue;
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) rebuilt->SetPixel32(rect.x + x, rect.y + y, source->GetPixel32(x, y));
        }
        // Each source is released once its pixels are copied, before the next one is loaded.
        engine::Resources::UnloadAsset(source);
    }
    rebuilt->Apply(false);
    texture_ = TextureScale::Run(std::move(rebuilt), 0.5f, ScaleFilterMode::Average);
    // The assignment above destroyed the old texture, so the material must be pointed at the new
    // one.
    mat_->SetMainTexture(texture_.get());
}

void Atlas::Unload() {
    // The material lets go of the texture before it is destroyed, so it never holds a dangling
    // pointer. With no texture left, a later Reload returns at once.
    mat_->SetMainTexture(nullptr);
    texture_.reset();
    UVs.clear();
    UsedIDs.clear();
}
