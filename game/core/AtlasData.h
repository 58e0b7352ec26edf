#pragma once
// AtlasData: a material and named UV rectangles of its main texture.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/render/Material.h"

class AtlasData {
public:
    AtlasData(std::shared_ptr<engine::Material> material, std::unordered_map<std::string, engine::Rect> rects);

    const std::shared_ptr<engine::Material>& Mat() const { return mat_; }
    const std::unordered_map<std::string, engine::Rect>& Dic() const { return dic_; }

    // the main texture's name ("" without one)
    std::string Id() const;
    bool Equals(const std::string& id) const;
    // the zero rectangle for an unknown key
    engine::Rect GetRect(const std::string& key) const;
    // Releases the main texture's asset and the material; the rectangles are forgotten.
    void Unload();

private:
    std::shared_ptr<engine::Material> mat_;
    std::unordered_map<std::string, engine::Rect> dic_;
};
