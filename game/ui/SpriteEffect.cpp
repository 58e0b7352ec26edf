/*
 * Gives an effect a sprite renderer whose image, alpha and colour can be set, and clears the image
 * on removal.
 */
#include "ui/SpriteEffect.h"

#include "core/UtilColor.h"
#include "data/SPRITE_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SpriteEffect::Init() {
    BaseEffect::Init();
    // A renderer already set is kept; the search fills a gap.
    if (!Sprite) Sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void SpriteEffect::Remove() {
    BaseEffect::Remove();
    if (engine::SpriteRenderer* renderer = Sprite.get()) renderer->SetSprite(nullptr);
}

void SpriteEffect::SetSprite(const std::string& spriteName) {
    // Makes sure the renderer has been looked for, so this also works before a separate Init.
    Init();
    if (Sprite) SPRITE_INFO::SetSprite(Sprite.get(), spriteName);
}

void SpriteEffect::SetAlpha(float a) { Util::SetAlpha(Sprite.get(), a); }

void SpriteEffect::SetColor(const engine::Color& c) { Util::SetColor(Sprite.get(), c); }
