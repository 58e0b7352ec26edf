#pragma once
// One way to colour and fade whatever draws: sprite renderers, UI graphics, 3D texts, line
// renderers and collection sprites. The Util forms ignore a null target. Main thread only.

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Color32.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Util {

// r, g, b, a given in 0..255, each divided by 255
engine::Color ConvertColor(float r, float g, float b, float a);
engine::Color ChangeAlpha(const engine::Color& c, float a);

void SetColor(engine::SpriteRenderer* renderer, const engine::Color& color);
// With child also every active graphic below it.
void SetColor(engine::Graphic* graphic, const engine::Color& color, bool child);
// both the start and the end colour
void SetColor(engine::LineRenderer* line, const engine::Color& color);

// The alpha of the target's colour, r, g, b kept.
void SetAlpha(engine::SpriteRenderer* renderer, float a);
void SetAlpha(engine::Label* label, float a);
void SetAlpha(engine::Image* image, float a);
void SetAlpha(engine::TextMesh* text, float a);
void SetAlpha(engine::CollectionSprite* sprite, float a);
// Any other UI graphic: the alpha multiplier of its canvas renderer; the colour is untouched.
void SetAlpha(engine::Graphic* graphic, float a);

// Replaces the alpha of the colour of the shared material of every renderer on the object
// and below it: every other user of those materials fades too. Renderers without a
// material of their own (drawing with the default one) are left alone.
void SetObjAlpha(engine::GameObject* go, float a);
// Lays the block over the text's renderer when the text and the block exist.
void SetProperty(engine::TextMesh* text, const engine::MaterialPropertyBlock* block);
// The same on the sprite's renderer, when it has one.
void SetProperty(engine::CollectionSprite* sprite, const engine::MaterialPropertyBlock* block);

// len copies of the colour (none for a length below 1)
std::vector<engine::Color32> CreateColorArray(int len, const engine::Color32& color);
// A w x h texture without mip levels, every pixel the colour.
std::unique_ptr<engine::Texture2D> CreateTexture(int w, int h, const engine::Color32& color,
                                                 engine::TextureWrapMode wrap, engine::FilterMode filter);

}  // namespace Util

namespace Extension {

engine::Color ChangeAlpha(const engine::Color& c, float a);
// both the start and the end colour's alpha; the line must exist
void SetAlpha(engine::LineRenderer* line, float a);
// both the start and the end width; the line must exist
void SetWidth(engine::LineRenderer* line, float w);

}  // namespace Extension
