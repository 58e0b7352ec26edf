#pragma once
// World-anchored dialogs under test: the window manager with its dialog layer, the world
// pool, and battle characters on no rig, each with a box of bounds around its feet.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Headless.h"
#include "game/ui/WindowFixture.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"

namespace dialog_test {

// a character whose bounds are a 0.8 x 1.2 box standing on its position
class Figure : public BaseChar {
public:
    bool enemy = true;
    bool IsEnemy() const override { return enemy; }
    engine::Bounds GetBounds() const override {
        return engine::Bounds(Trans->position() + engine::Vector3(0.0f, 0.6f, 0.0f), {0.8f, 1.2f, 0.2f});
    }
};

class DialogFixture : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        BaseChar::ResetShared();
        CharHooks::Reset();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ASSERT_NE(Manager(), nullptr);
    }
    void TearDown() override {
        CharHooks::Reset();
        BaseChar::ResetShared();
        WindowFixture::TearDown();
    }

    template <typename T = Figure>
    static T* MakeChar(const engine::Vector3& at, const std::string& name = "char") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SortingGroup>();
        T* c = go->template AddComponent<T>();
        c->Trans->SetPosition(at);
        c->LocalCenter = {0.0f, 0.5f, 0.0f};
        c->LocalTop = {0.0f, 1.2f, 0.0f};
        return c;
    }
    static engine::Transform* Layer() { return Manager()->UIDialog.get(); }
    static void Frames(int n) { engine::Headless::StepFrames(n); }
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
};

}  // namespace dialog_test
