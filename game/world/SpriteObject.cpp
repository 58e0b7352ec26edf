/*
 * Passes size, colour, flip and sorting calls on to the sprite renderer of the same object. Each
 * call goes through Renderer(), which looks the component up and caches it, so no set-up call is
 * needed first. Fade runs as a coroutine that writes the alpha once a frame through the virtual
 * SetAlpha, so an override sees the fade too.
 */
#include "world/SpriteObject.h"

#include "core/UtilColor.h"
#include "data/SPRITE_INFO.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

engine::SpriteRenderer* SpriteObject::Renderer() const {
    // Only a found renderer is remembered: while the pointer is null each call searches again, so
    // a renderer added later is still picked up.
    if (!_sprite) _sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    return _sprite;
}

float SpriteObject::Width() const { return Renderer() ? Renderer()->size().x : 0.0f; }

float SpriteObject::Height() const { return Renderer() ? Renderer()->size().y : 0.0f; }

void SpriteObject::SetSize(const engine::Vector2& size) {
    if (Renderer()) Renderer()->SetSize(size);
}

void SpriteObject::SetSprite(const std::string& spriteName) {
    if (spriteName.empty()) return;
    SPRITE_INFO::SetSprite(Renderer(), spriteName);
}

void SpriteObject::SetAlpha(float a) { Util::SetAlpha(Renderer(), a); }

void SpriteObject::SetColor(const engine::Color& c) { Util::SetColor(Renderer(), c); }

void SpriteObject::SetFlip(bool flip) {
    if (Renderer()) Renderer()->SetFlipX(flip);
}

void SpriteObject::SetSortingLayer(int layer) {
    if (Renderer()) Renderer()->SetSortingLayerID(layer);
}

void SpriteObject::SetSortingOrder(int order) {
    if (Renderer()) Renderer()->SetSortingOrder(order);
}

void SpriteObject::OnAwake() {
    // The base wakes first, so a derived CheckError runs on an object whose base set-up is done.
    BaseObject::OnAwake();
    CheckError();
}

void SpriteObject::Fade(float fadeTime, float from, float to) { StartCoroutine(_Fade(fadeTime, from, to)); }

engine::Routine SpriteObject::_Fade(float fadeTime, float from, float to) {
    // With fadeTime 2, from 1 and to 0, the frame at elapsed 0.5 sets 1 + (0 - 1) * 0.25 = 0.75. A
    // fadeTime of zero never enters the loop, so the division is not reached.
    for (float elapsed = 0.0f; elapsed < fadeTime; elapsed += engine::Time::deltaTime()) {
        SetAlpha(from + (to - from) * engine::Mathf::Clamp01(elapsed / fadeTime));
        co_await engine::NextFrame{};
    }
}
