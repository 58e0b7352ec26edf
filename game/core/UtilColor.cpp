/*
 * Sets colour, alpha and line width on renderers and UI elements, and builds arrays and textures
 * of one colour. The setters in Util do nothing for a null target, while those in Extension
 * require a line. Most alpha setters read the present colour and write it back with a new alpha;
 * the one for Graphic goes through the canvas renderer and leaves the colour alone.
 */
#include "core/UtilColor.h"

#include <cassert>

#include "engine/ui/CanvasRenderer.h"

namespace {

// Works for any type with color() and SetColor(); red, green and blue are kept.
template <class T>
void ReplaceAlpha(T* target, float a) {
    if (!target) return;
    engine::Color c = target->color();
    c.a = a;
    target->SetColor(c);
}

}  // namespace

namespace Util {

// All four channels, alpha included, are on the 0 to 255 scale: 51 becomes 0.2 and 255 becomes 1.
// Nothing is clamped.
engine::Color ConvertColor(float r, float g, float b, float a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

engine::Color ChangeAlpha(const engine::Color& c, float a) { return {c.r, c.g, c.b, a}; }

void SetColor(engine::SpriteRenderer* renderer, const engine::Color& color) {
    if (renderer) renderer->SetColor(color);
}

void SetColor(engine::Graphic* graphic, const engine::Color& color, bool child) {
    if (!graphic) return;
    graphic->SetColor(color);
    if (!child) return;
    std::vector<engine::Graphic*> below;
    graphic->GetComponentsInChildren<engine::Graphic>(below, false);
    // The whole colour is replaced, so differences in alpha between the children are lost.
    for (engine::Graphic* each : below) each->SetColor(color);
}

void SetColor(engine::LineRenderer* line, const engine::Color& color) {
    if (!line) return;
    line->SetStartColor(color);
    line->SetEndColor(color);
}

void SetAlpha(engine::SpriteRenderer* renderer, float a) { ReplaceAlpha(renderer, a); }
void SetAlpha(engine::Label* label, float a) { ReplaceAlpha(label, a); }
void SetAlpha(engine::Image* image, float a) { ReplaceAlpha(image, a); }
void SetAlpha(engine::TextMesh* text, float a) { ReplaceAlpha(text, a); }
void SetAlpha(engine::CollectionSprite* sprite, float a) { ReplaceAlpha(sprite, a); }

void SetAlpha(engine::Graphic* graphic, float a) {
    if (graphic) graphic->canvasRenderer()->SetAlpha(a);
}

void SetObjAlpha(engine::GameObject* go, float a) {
    if (!go) return;
    std::vector<engine::Renderer*> renderers;
    go->GetComponentsInChildren<engine::Renderer>(renderers, false);
    for (engine::Renderer* renderer : renderers) {
        // The alpha is written to the material itself, so whatever else uses that material changes
        // too. Renderers without one are skipped.
        if (engine::Material* material = renderer->sharedMaterial()) {
            material->SetColor(ChangeAlpha(material->color(), a));
        }
    }
}

void SetProperty(engine::TextMesh* text, const engine::MaterialPropertyBlock* block) {
    if (text && block) text->SetPropertyBlock(*block);
}

void SetProperty(engine::CollectionSprite* sprite, const engine::MaterialPropertyBlock* block) {
    if (!sprite || !block) return;
    // The block goes to the SpriteRenderer on the sprite's own object; without one nothing is set.
    if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) renderer->SetPropertyBlock(*block);
}

std::vector<engine::Color32> CreateColorArray(int len, const engine::Color32& color) {
    // A negative len gives an empty array; cast directly, it would become an enormous size.
    return std::vector<engine::Color32>(static_cast<std::size_t>(len > 0 ? len : 0), color);
}

std::unique_ptr<engine::Texture2D> CreateTexture(int w, int h, const engine::Color32& color,
                                                 engine::TextureWrapMode wrap, engine::FilterMode filter) {
    auto texture = std::make_unique<engine::Texture2D>(w, h, engine::TextureFormat::ARGB32, false);
    texture->SetWrapMode(wrap);
    texture->SetFilterMode(filter);
    texture->Fill(color);
    texture->Apply();
    return texture;
}

}  // namespace Util

namespace Extension {

engine::Color ChangeAlpha(const engine::Color& c, float a) { return Util::ChangeAlpha(c, a); }

void SetAlpha(engine::LineRenderer* line, float a) {
    assert(line);
    // Each end keeps its own red, green and blue, so a line that blends two colours still does.
    line->SetStartColor(ChangeAlpha(line->startColor(), a));
    line->SetEndColor(ChangeAlpha(line->endColor(), a));
}

void SetWidth(engine::LineRenderer* line, float w) {
    assert(line);
    line->SetStartWidth(w);
    line->SetEndWidth(w);
}

}  // namespace Extension
