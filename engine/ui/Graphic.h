#pragma once
// Graphic: the base of UI elements that draw (images, labels): a colour, an optional
// material (none draws with the default one), a draw depth, and the CanvasRenderer whose
// alpha multiplier scales the colour's alpha when drawn.

#include <memory>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

class CanvasRenderer;

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }

    // The material this graphic draws with (shared with whoever else holds it), or nullptr.
    Material* material() const { return material_.get(); }
    const std::shared_ptr<Material>& materialPtr() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The order of drawing among the graphics of one canvas (lowest first).
    int depth() const { return depth_; }
    void SetDepth(int value) { depth_ = value; }

    // The object's canvas renderer (added on first use).
    CanvasRenderer* canvasRenderer();

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    int depth_ = 0;
};

}  // namespace engine
