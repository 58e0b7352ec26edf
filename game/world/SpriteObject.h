#pragma once
// SpriteObject: a world object drawn by the sprite renderer on its own object (found on first
// use and kept): sprites from the sprite table, colour and alpha, flip, sorting and a fade.
// Without a renderer every call does nothing and the size reads 0.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Routine.h"
#include "world/BaseObject.h"

class SpriteObject : public BaseObject {
public:
    float Width() const;
    float Height() const override;
    void SetSize(const engine::Vector2& size);

    // a hook for derived objects to check their set-up once awake
    virtual void CheckError() {}
    // the table's sprite of that name (an empty name does nothing)
    virtual void SetSprite(const std::string& spriteName);
    virtual void SetAlpha(float a);
    virtual void SetColor(const engine::Color& c);
    void SetFlip(bool flip) override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // alpha from `from` to `to` over fadeTime seconds of game time
    void Fade(float fadeTime, float from, float to);

protected:
    void OnAwake() override;

private:
    engine::SpriteRenderer* Renderer() const;
    engine::Routine _Fade(float fadeTime, float from, float to);

    mutable engine::SpriteRenderer* _sprite = nullptr;
};
