#include <gtest/gtest.h>

#include "engine/object/LayerMask.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

class Placement : public testing_support::RuntimeFixture {};

TEST_F(Placement, WorldValuesComposeThroughParentsAndReparentingKeepsOrResetsThem) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // scaled by 2, turned a quarter counter-clockwise, moved by 10
    EXPECT_TRUE(child->position() == Vector3(10, 2, 0));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(parent->InverseTransformPoint(child->position()) == Vector3(1, 0, 0));

    child->SetPosition({10, 4, 0});
    EXPECT_TRUE(child->localPosition() == Vector3(2, 0, 0));

    // keeping world placement across a re-parent
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({-5, 0, 0});
    child->SetParent(other, true);
    EXPECT_TRUE(child->position() == Vector3(10, 4, 0));
    EXPECT_TRUE(child->lossyScale() == Vector3(2, 2, 1));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    // keeping local values instead
    child->SetParent(parent, false);
    EXPECT_TRUE(child->localPosition() == Vector3(15, 4, 0));
}

TEST_F(Placement, ChildrenKeepTheirOrderAndPathsFindThem) {
    Transform* root = GameObject::Create("Root")->transform();
    auto make = [](const char* name, Transform* parent) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetParent(parent, false);
        return t;
    };
    Transform* a = make("A", root);
    Transform* b = make("B", root);
    Transform* deep = make("Deep", b);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->GetChild(5), nullptr);
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(root->Find("b"), nullptr);  // names are exact
    EXPECT_EQ(deep->root(), root);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // no cycles
    root->SetParent(deep);
    EXPECT_EQ(root->parent(), nullptr);
    // a destroyed child leaves its parent's list
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(Placement, LayersGoByNumberAndName) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Pick");
    EXPECT_EQ(LayerMask::LayerToName(8), "Pick");
    GameObject* object = GameObject::Create("L");
    object->SetLayer(LayerMask::NameToLayer("Pick"));
    EXPECT_EQ(object->layer(), 8);
    object->SetLayer(40);  // out of range: kept
    EXPECT_EQ(object->layer(), 8);
    EXPECT_EQ(LayerMask::LayerToName(99), "");
}

}  // namespace
}  // namespace engine_test
