/*
 * Prepares the engine for a render test and owns the textures and sprites that the scene refers to
 * by plain pointer. Helpers create objects in the running engine, so they are for use after SetUp;
 * a derived fixture that overrides SetUp has to call this one first. Tests then render and inspect
 * what the backend recorded.
 */
#pragma once
// A fresh runtime with the project's sorting layers and helpers that build small scenes:
// solid-colour sprites, cameras, renderers placed and sorted as a case needs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/RuntimeFixture.h"

namespace render_test {

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// between tests.
inline const std::vector<std::string>& ProjectLayers() {
    static const std::vector<std::string> layers{"Default", "BG",  "ObjectUnder", "Object", "ObjectOver",
                                                 "Frame",   "Sky", "UI",          "UIText"};
    return layers;
}

class RenderFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::SortingLayer::Define(ProjectLayers());
    }
    void TearDown() override {
        // The runtime goes down first, while the sprites given to its renderers still exist;
        // sprites then go before the textures they were made from.
        RuntimeFixture::TearDown();
        sprites_.clear();
        textures_.clear();
    }

    // A w x h pixel texture of one colour, as a sprite of ppu pixels per unit, pivot centred.
    engine::Sprite* SolidSprite(const engine::Color32& color, int w = 10, int h = 10, float ppu = 10.0f) {
        auto texture = std::make_unique<engine::Texture2D>(w, h);
        texture->Fill(color);
        texture->Apply();
        texture->SetFilterMode(engine::FilterMode::Point);
        // The size in units is pixels over ppu: the default 10 x 10 at 10 is one unit square, 20 x
        // 20 is two.
        auto sprite = engine::Sprite::Create(texture.get(), {}, {0.5f, 0.5f}, ppu);
        textures_.push_back(std::move(texture));
        sprites_.push_back(std::move(sprite));
        // The fixture keeps ownership and the pointer holds until TearDown; later calls may grow
        // the vector, but that moves the owners, not the sprites.
        return sprites_.back().get();
    }

    // The camera is left untagged, so a test that needs it as Camera::main has to set the
    // MainCamera tag itself.
    engine::Camera* MakeCamera(const std::string& name, engine::Vector3 at, float orthographicSize) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(orthographicSize);
        return camera;
    }

    engine::SpriteRenderer* MakeSprite(const std::string& name, engine::Sprite* sprite, engine::Vector3 at,
                                       engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Parented before it is placed, so the position is applied with the parent already in
        // effect.
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }

    // The names of the renderers the first pass drew, in order.
    static std::vector<std::string> DrawnNames(const engine::NullBackend& backend, std::size_t pass = 0) {
        std::vector<std::string> names;
        // A pass that was not recorded gives an empty list instead of an access out of range.
        if (pass >= backend.passes().size()) return names;
        // Names are read from the source objects now, so call this before any drawn object is
        // destroyed.
        for (const engine::Object* source : backend.passes()[pass].list.sources) names.push_back(source->name());
        return names;
    }

    // Graphics owns the backend; the returned pointer is borrowed and ends when another backend
    // replaces it. At the default size a camera of orthographic size 3.6 shows 720 / 7.2 = 100
    // pixels a unit.
    engine::NullBackend* InstallNullBackend(int w = 1280, int h = 720) {
        engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(w, h));
        return engine::Graphics::backendAs<engine::NullBackend>();
    }

    // Declared before the sprites, so that member destruction, which runs in reverse, also
    // releases sprites before their textures.
    std::vector<std::unique_ptr<engine::Texture2D>> textures_;
    std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};

}  // namespace render_test
