/*
 * Checks the object helpers on a chain of three objects, Ex/Why/Zed: paths, layers, tags and
 * adding a component at most once. Each check reads state left by the steps before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ExtensionObjects.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;

class Marker : public engine::Behaviour {};

class ExtensionObjects : public testing_support::RuntimeFixture {
protected:
    static GameObject* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
};

TEST_F(ExtensionObjects, PathsLayersTagsAndSingleComponents) {
    GameObject* ex = Node("Ex");
    GameObject* why = Node("Why", ex);
    GameObject* zed = Node("Zed", why);
    // Without the flag the root's name is left out, so the path of the root itself is empty.
    EXPECT_EQ(Extension::GetPath(zed->transform(), false), "Why/Zed");
    EXPECT_EQ(Extension::GetPath(zed->transform(), true), "/Ex/Why/Zed");
    EXPECT_EQ(Extension::GetPath(ex->transform(), true), "/Ex");
    EXPECT_EQ(Extension::GetPath(ex->transform(), false), "");

    ex->SetLayer(3);
    // Only the objects below the given one change: Ex keeps 3, while both the child and the
    // grandchild get 5.
    Extension::SetChildLayer(ex->transform(), 5);
    EXPECT_EQ(ex->layer(), 3);
    EXPECT_EQ(why->layer(), 5);
    EXPECT_EQ(zed->layer(), 5);

    zed->SetTag("char");
    EXPECT_TRUE(Extension::CompareTag(zed->transform(), {"main", "char"}));
    EXPECT_FALSE(Extension::CompareTag(zed->transform(), {"main", "barrier"}));
    EXPECT_FALSE(Extension::CompareTag(nullptr, {"char"}));

    Marker* added = Extension::AddSingleComponent<Marker>(zed);
    EXPECT_EQ(Extension::AddSingleComponent<Marker>(zed), added);
    // One is the transform and the other the Marker; a second Marker would make three.
    EXPECT_EQ(zed->components().size(), 2u);
}

}  // namespace
