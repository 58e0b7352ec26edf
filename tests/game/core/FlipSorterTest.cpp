/*
 * Checks how a group of mesh parts gets its draw order from depth, and how flipping turns the
 * group and reverses its meshes. The fixture builds four parts under one parent and adds the
 * sorter last; each test then calls Init with its own starting flip before using SetFlip. Sorting
 * covers inactive parts too, while mesh reversal reaches active ones only.
 */
#include "core/FlipSorter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/RuntimeFixture.h"

namespace {

// A group of flat parts at depths 0.2 ("back"), 0.1 ("hidden", inactive), 0 ("mid") and
// -0.2 ("front"); back and front share one mesh.
class FlipSorterTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        group = engine::GameObject::Create("group");
        shared = TriangleMesh();
        back = Part("back", 0.2f, shared);
        hidden = Part("hidden", 0.1f, TriangleMesh());
        hidden->gameObject()->SetActive(false);
        mid = Part("mid", 0.0f, TriangleMesh());
        front = Part("front", -0.2f, shared);
        sorter = group->AddComponent<FlipSorter>();
    }

    // Each call makes a new mesh with its normals towards -z, so parts share a mesh only where the
    // same pointer is passed to both.
    static std::shared_ptr<engine::Mesh> TriangleMesh() {
        auto mesh = engine::Mesh::Create();
        mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
        mesh->SetNormals({{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}});
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles({0, 1, 2}, 0);
        return mesh;
    }

    engine::MeshRenderer* Part(const char* name, float z, std::shared_ptr<engine::Mesh> mesh) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(group->transform(), false);
        go->transform()->SetLocalPosition({0.0f, 0.0f, z});
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        return renderer;
    }

    // Gives one digit per part in the fixed sequence back, hidden, mid, front, so "0123" means
    // that back is drawn first and front last. It reads clearly only while the orders have one
    // digit.
    std::string Orders() const {
        std::string text;
        for (const engine::MeshRenderer* r : {back, hidden, mid, front}) text += std::to_string(r->sortingOrder());
        return text;
    }

    engine::GameObject* group = nullptr;
    std::shared_ptr<engine::Mesh> shared;
    engine::MeshRenderer* back = nullptr;
    engine::MeshRenderer* hidden = nullptr;
    engine::MeshRenderer* mid = nullptr;
    engine::MeshRenderer* front = nullptr;
    FlipSorter* sorter = nullptr;
};

TEST_F(FlipSorterTest, SortsTheWholeGroupFarthestFirstAndMirrorsItWithItsNormals) {
    sorter->Init(7, false);
    EXPECT_EQ(sorter->CachedRenderers().size(), 4u) << "inactive parts are part of the group";
    EXPECT_EQ(hidden->sortingLayerID(), 7);
    EXPECT_EQ(Orders(), "0123");
    EXPECT_EQ(shared->normals()[0].z, -1.0f) << "no change of flip, no reversal";

    sorter->SetFlip(true);
    EXPECT_NEAR(group->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    // Half a turn about y negates z, taking front from -0.2 to 0.2 and back from 0.2 to -0.2.
    EXPECT_NEAR(front->transform()->position().z, 0.2f, 1e-5f) << "half a turn swaps the depths";
    EXPECT_EQ(Orders(), "0123") << "ascending world z once flipped";
    // Back and front both refer to this mesh. Reversing it once per renderer would bring the
    // normal back to -1.
    EXPECT_EQ(shared->normals()[0].z, 1.0f) << "a shared mesh is reversed once";
    // Swapping the first two indices reverses the winding, so the triangle faces the way its new
    // normals point.
    EXPECT_EQ(shared->GetTriangles(0), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(mid->mesh()->normals()[0].z, 1.0f);
    EXPECT_EQ(hidden->mesh()->normals()[0].z, -1.0f) << "only active mesh renderers are reversed";
}

TEST_F(FlipSorterTest, TheSameFlipChangesNothingUnlessForcedAndForcingNeverReverses) {
    sorter->Init(3, true);
    // A marker that sorting would not assign to four parts, so it survives only if no sort runs.
    back->SetSortingOrder(99);
    sorter->SetFlip(true);
    EXPECT_EQ(back->sortingOrder(), 99) << "the current value, not forced: nothing happens";

    sorter->SetFlip(true, true);
    EXPECT_EQ(Orders(), "0123") << "forced: sorted again";
    EXPECT_EQ(shared->normals()[0].z, 1.0f) << "reversed once by Init's change, not again by the forced sort";
}

}  // namespace
