/*
 * Checks the order in which sprite renderers reach the back-end. Each test installs the null
 * back-end first, builds a camera and sprites with the fixture's helpers, renders once and
 * compares the names drawn with an expected list. The parameterised test turns plain data into
 * sorting groups and renderers, so the order in which a case lists them is also the order of
 * enabling that breaks ties. The other tests cover re-enabling, the table of layers, and renderers
 * that must not be drawn at all.
 */
#include <map>

#include "RenderFixture.h"
#include "engine/render/SortingGroup.h"

namespace render_test {
namespace {

struct GroupSpec {
    std::string name;
    std::string layer;
    int order;
};

struct RendererSpec {
    std::string name;
    std::string layer;  // a name that is no layer stands for an unknown id
    int order;
    std::string group;  // "" for none
};

struct SortCase {
    std::string title;
    std::vector<GroupSpec> groups;        // enabled first, in this order
    std::vector<RendererSpec> renderers;  // enabled in this order
    std::vector<std::string> expected;
};

class SortingTest : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, DrawsInLayerOrderGroupAndEnableOrder) {
    const SortCase& c = GetParam();
    engine::NullBackend* backend = InstallNullBackend();
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    engine::Sprite* sprite = SolidSprite({255, 255, 255, 255});
    // Groups are looked up by name when the renderers are made, so they have to exist before the
    // second loop; a case that names a group it does not list makes at() throw.
    std::map<std::string, engine::Transform*> groups;
    for (const GroupSpec& g : c.groups) {
        engine::GameObject* go = engine::GameObject::Create(g.name);
        auto* group = go->AddComponent<engine::SortingGroup>();
        group->SetSortingLayerName(g.layer);
        group->SetSortingOrder(g.order);
        groups[g.name] = go->transform();
    }
    for (const RendererSpec& r : c.renderers) {
        engine::Transform* parent = r.group.empty() ? nullptr : groups.at(r.group);
        engine::SpriteRenderer* renderer = MakeSprite(r.name, sprite, {0.0f, 0.0f, 0.0f}, parent);
        // NameToID gives 0 both for "Default" and for a name it does not know, so the name itself
        // has to be compared to tell them apart. "NoSuchLayer" yields 0 and is not "Default", so
        // it gets 999, an id meant to match no layer.
        bool known = engine::SortingLayer::NameToID(r.layer) != 0 || r.layer == "Default";
        renderer->SetSortingLayerID(known ? engine::SortingLayer::NameToID(r.layer) : 999);
        renderer->SetSortingOrder(r.order);
    }
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), c.expected) << c.title;
}

// In the group case the group sits at Object 5, so it follows "below" at 4 and precedes "above" at
// 6. Inside it Default -100 comes before Default 100, and Sky -500 is last because its layer
// outweighs its low order. "same-key-later" ties with the group and was enabled after it. Test
// names use the index since the titles hold spaces, which a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(
        SortCase{"the layer decides before the order",
                 {},
                 {{"obj", "Object", 100, ""}, {"bg", "BG", 500, ""}, {"over", "ObjectOver", -5, ""}, {"def", "Default", 9, ""}},
                 {"def", "bg", "obj", "over"}},
        SortCase{"orders within one layer, negative first",
                 {},
                 {{"a", "Object", 3, ""}, {"b", "Object", -1, ""}, {"c", "Object", 2, ""}},
                 {"b", "c", "a"}},
        SortCase{"equal keys keep the order of enabling",
                 {},
                 {{"first", "Object", 0, ""}, {"second", "Object", 0, ""}, {"third", "Object", 0, ""}},
                 {"first", "second", "third"}},
        SortCase{"a group draws as one unit at its own key; inside it the renderers' keys",
                 {{"group", "Object", 5}},
                 {{"below", "Object", 4, ""},
                  {"in.high", "Default", 100, "group"},
                  {"in.low", "Default", -100, "group"},
                  {"in.sky", "Sky", -500, "group"},
                  {"same-key-later", "Object", 5, ""},
                  {"above", "Object", 6, ""}},
                 {"below", "in.low", "in.high", "in.sky", "same-key-later", "above"}},
        SortCase{"a renderer outside a group never draws between its members",
                 {{"group", "BG", 0}},
                 {{"in.a", "UIText", 50, "group"}, {"in.b", "UIText", 60, "group"}, {"bg", "BG", 1, ""}},
                 {"in.a", "in.b", "bg"}},
        SortCase{"an unknown layer id draws as Default",
                 {},
                 {{"bg", "BG", 0, ""}, {"lost", "NoSuchLayer", 0, ""}},
                 {"lost", "bg"}}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderFixture, ReEnablingARendererMovesItBehindItsEqualKeys) {
    engine::NullBackend* backend = InstallNullBackend();
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    engine::Sprite* sprite = SolidSprite({255, 255, 255, 255});
    engine::SpriteRenderer* a = MakeSprite("a", sprite, {});
    MakeSprite("b", sprite, {});
    // Both sprites have the same key and "a" was enabled first. Switching it off and on gives it a
    // new place behind "b"; without these two lines the order would be a, b.
    a->SetEnabled(false);
    a->SetEnabled(true);
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), (std::vector<std::string>{"b", "a"}));
}

TEST_F(RenderFixture, ProjectLayersHaveIdsNamesAndValuesInTheirOrder) {
    const auto& layers = engine::SortingLayer::layers();
    // An assertion that stops the test, since the loop indexes both lists with the same i.
    ASSERT_EQ(layers.size(), ProjectLayers().size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i].name, ProjectLayers()[i]);
        EXPECT_EQ(engine::SortingLayer::IDToName(engine::SortingLayer::NameToID(layers[i].name)), layers[i].name);
        // The value is the layer's position in the project's list, which is what sorting compares;
        // the id is only a handle.
        EXPECT_EQ(engine::SortingLayer::GetLayerValueFromID(layers[i].id), static_cast<int>(i));
    }
    EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
    // A name that is no layer shares the id of Default, so 0 alone does not prove that a layer
    // exists.
    EXPECT_EQ(engine::SortingLayer::NameToID("BGUnder"), 0);
    EXPECT_EQ(engine::SortingLayer::IDToName(12345), "");
}

TEST_F(RenderFixture, CullingMaskAndInactiveObjectsLeaveRenderersOut) {
    engine::NullBackend* backend = InstallNullBackend();
    engine::Camera* camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    // Only bit 0 is set, so the camera sees game object layer 0 alone. Layer 5 below would need 1
    // << 5, that is 32. This layer has nothing to do with the sorting layers.
    camera->SetCullingMask(1 << 0);
    engine::Sprite* sprite = SolidSprite({255, 255, 255, 255});
    MakeSprite("shown", sprite, {});
    MakeSprite("other-layer", sprite, {})->gameObject()->SetLayer(5);
    // This switches off the whole object, while the next line disables just the renderer on an
    // active one; either must keep the sprite out.
    MakeSprite("inactive", sprite, {})->gameObject()->SetActive(false);
    MakeSprite("disabled", sprite, {})->SetEnabled(false);
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace render_test
