// Rigs drawn with the pictures of a sprite collection: each region shows its image's sprite
// over the region's size, consecutive slots on one page share a sub-mesh drawn with that
// page's material, and an image the collection lacks draws nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SkeletonFixture.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "support/TempFolder.h"

namespace skeleton_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// page 0: "plate", a whole 4x4 picture; page 1: "sleeve", the right half (4x2) of an 8x2
// picture, trimmed of its empty left half
constexpr const char* kParts =
    "scale 2\n"
    "page 0 Parts_0.png 4 4\n"
    "page 1 Parts_1.png 8 2\n"
    "sprite plate 0 0 0 4 4 0 0 4 4\n"
    "sprite sleeve 1 0 0 4 2 4 0 8 2\n";

class SkeletonImages : public render_test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto sprites = temp / "Sprites" / "2x";
        std::filesystem::create_directories(sprites);
        std::filesystem::create_directories(temp / "Anims");
        std::ofstream(sprites / "Parts.txt") << kParts;
        WritePage(sprites / "Parts_0.png", 4, 4);
        WritePage(sprites / "Parts_1.png", 8, 2);
        std::string rig = kRig;
        rig.insert(rig.find('{') + 1, R"("collection": "Parts",)");
        std::ofstream(temp / "Anims" / "parts.json") << rig;
        engine::Resources::SetRootFolder(temp.path());
    }
    void TearDown() override {
        engine::Resources::SetRootFolder({});
        RenderFixture::TearDown();
    }
    static void WritePage(const std::filesystem::path& file, int w, int h) {
        engine::Texture2D page(w, h);
        page.Fill(engine::Color32(255, 255, 255, 255));
        auto bytes = page.EncodeToPNG();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static engine::SkeletonAnimation* Rig(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
    }
    testing_support::TempFolder temp{"skeleton-images"};
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(SkeletonImages, RegionsShowTheirSpritesPageByPageOverTheRegionsSize) {
    auto* plain = Rig("plain");
    plain->Initialize(ReadRig());
    auto* anim = Rig("parts");
    anim->Initialize("parts");
    ASSERT_NE(anim->collection(), nullptr);
    EXPECT_EQ(anim->collection()->name(), "Parts");

    const engine::Mesh& mesh = *anim->meshRenderer()->mesh();
    ASSERT_EQ(mesh.vertexCount(), 8);  // plate and sleeve; the hand shows "Empty"
    ASSERT_EQ(mesh.subMeshCount(), 2);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    const auto& materials = anim->meshRenderer()->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], anim->collection()->materials()[0]);
    EXPECT_EQ(materials[1], anim->collection()->materials()[1]);

    const std::vector<Vector2> uvs{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};
    ASSERT_EQ(mesh.uv(0).size(), uvs.size());
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        EXPECT_NEAR(mesh.uv(0)[i].x, uvs[i].x, 1e-6f) << i;
        EXPECT_NEAR(mesh.uv(0)[i].y, uvs[i].y, 1e-6f) << i;
    }
    // the plate fills its region as a solid quad would; the trimmed sleeve only the right half
    const auto& solid = plain->meshRenderer()->mesh()->vertices();
    const auto& drawn = mesh.vertices();
    for (int i = 0; i < 4; ++i) ExpectNear(drawn[i], solid[i]);
    ExpectNear(drawn[4], (solid[4] + solid[5]) * 0.5f);
    ExpectNear(drawn[5], solid[5]);
    ExpectNear(drawn[6], solid[6]);
    ExpectNear(drawn[7], (solid[6] + solid[7]) * 0.5f);
}

TEST_F(SkeletonImages, AnImageTheCollectionLacksDrawsNothingAndIsLoggedOnce) {
    auto* anim = Rig("parts");
    anim->Initialize("parts");
    engine::LogCapture log;
    anim->state().SetAnimation(0, "curves", true);
    for (int frame = 0; frame < 5; ++frame) anim->UpdateAnimation(0.2f);  // the hand shows "fist" from 0.5
    const engine::Mesh& mesh = *anim->meshRenderer()->mesh();
    EXPECT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("'fist'"));
    EXPECT_TRUE(log.Contains("'Parts'"));

    anim->SetCollection(nullptr);  // solid quads again, the fist among them
    EXPECT_EQ(mesh.vertexCount(), 12);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_TRUE(anim->meshRenderer()->sharedMaterials().empty());
    anim->LoadCollection("Parts");
    EXPECT_EQ(mesh.subMeshCount(), 2);
}

}  // namespace
}  // namespace skeleton_test
