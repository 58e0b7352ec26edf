/*
 * Checks how alpha, colour and material helpers act on live renderers and UI graphics. Tests build
 * small object trees with Make, call a helper on the root or a component, then read the state back
 * from the components and their materials. The main distinction is where a change lands: some
 * helpers edit a material in place, so every user of it sees the change, while others give the
 * renderer a different material. Null targets are accepted and nothing happens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/MaterialUtil.h"
#include "core/UtilColor.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasRenderer.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Color;

// A UI graphic that is neither an image nor a text: SetAlpha takes its general form.
class Panel : public engine::Graphic {};

class UtilColorTest : public testing_support::RuntimeFixture {
protected:
    // Creates a named object, puts it under the parent if one is given, and only then adds the
    // component, whose pointer is returned. The tests do not delete what they get from it.
    template <class T>
    T* Make(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        return go->AddComponent<T>();
    }
};

TEST_F(UtilColorTest, AlphaOfAColourIsReplacedButAGeneralGraphicFadesThroughItsCanvasRenderer) {
    // Channels run from 0 to 255 and are divided by 255: 51 becomes 0.2 and 127.5 becomes 0.5, so
    // the alpha may be fractional.
    EXPECT_EQ(Util::ConvertColor(255, 51, 0, 127.5f), Color(1.0f, 0.2f, 0.0f, 0.5f));
    EXPECT_EQ(Util::ChangeAlpha(Color(0.1f, 0.2f, 0.3f, 1.0f), 0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Extension::ChangeAlpha(Color(0.1f, 0.2f, 0.3f, 1.0f), 0.0f), Color(0.1f, 0.2f, 0.3f, 0.0f));

    auto* label = Make<engine::Label>("label");
    label->SetColor(Color(0.9f, 0.8f, 0.7f, 1.0f));
    Util::SetAlpha(label, 0.25f);
    EXPECT_EQ(label->color(), Color(0.9f, 0.8f, 0.7f, 0.25f));

    auto* sprite = Make<engine::SpriteRenderer>("sprite");
    Util::SetAlpha(sprite, 0.5f);
    EXPECT_EQ(sprite->color(), Color(1.0f, 1.0f, 1.0f, 0.5f));
    auto* text = Make<engine::TextMesh>("text");
    Util::SetAlpha(text, 0.0f);
    EXPECT_EQ(text->color().a, 0.0f);

    auto* panel = Make<Panel>("panel");
    panel->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The cast makes the argument a plain Graphic pointer. The stored colour keeps its alpha of 1
    // and the fade is held by the canvas renderer alone, so reading color() afterwards does not
    // reveal it.
    Util::SetAlpha(static_cast<engine::Graphic*>(panel), 0.3f);
    EXPECT_EQ(panel->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(panel->canvasRenderer()->GetAlpha(), 0.3f);

    // null targets are ignored
    Util::SetAlpha(static_cast<engine::Label*>(nullptr), 1.0f);
    // The cast is needed because a bare nullptr does not say which kind of target is meant.
    Util::SetAlpha(static_cast<engine::Graphic*>(nullptr), 1.0f);
    Util::SetColor(static_cast<engine::SpriteRenderer*>(nullptr), Color::red());
}

TEST_F(UtilColorTest, ColouringAGraphicWithChildrenReachesOnlyTheActiveOnes) {
    auto* root = Make<engine::Image>("root");
    auto* shown = Make<engine::Label>("shown", root->transform());
    auto* hidden = Make<engine::Image>("hidden", root->transform());
    hidden->gameObject()->SetActive(false);
    // With the last argument false the children stay as they are, so the label is still white when
    // the next call asks for them too.
    Util::SetColor(root, Color::red(), false);
    EXPECT_EQ(shown->color(), Color::white());
    Util::SetColor(root, Color::green(), true);
    EXPECT_EQ(root->color(), Color::green());
    EXPECT_EQ(shown->color(), Color::green());
    EXPECT_EQ(hidden->color(), Color::white());
}

TEST_F(UtilColorTest, LineRenderersTakeBothEndsAtOnce) {
    auto* line = Make<engine::LineRenderer>("line");
    line->SetStartColor(Color(1, 0, 0, 1));
    line->SetEndColor(Color(0, 0, 1, 1));
    // Alpha replaces only the fourth channel, so the red start and the blue end keep their own
    // colours; SetColor further down makes both ends the same.
    Extension::SetAlpha(line, 0.5f);
    EXPECT_EQ(line->startColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0.5f));
    Extension::SetWidth(line, 0.3f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.3f);
    Util::SetColor(line, Color::yellow());
    EXPECT_EQ(line->startColor(), Color::yellow());
    EXPECT_EQ(line->endColor(), Color::yellow());
}

TEST_F(UtilColorTest, ObjectAlphaChangesTheSharedMaterialsForEveryUser) {
    auto shared = engine::Material::Create();
    shared->SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* root = Make<engine::SpriteRenderer>("root");
    root->SetSharedMaterial(shared);
    Make<engine::MeshRenderer>("child", root->transform())->SetSharedMaterial(shared);
    auto* elsewhere = Make<engine::SpriteRenderer>("elsewhere");
    elsewhere->SetSharedMaterial(shared);
    // The object named elsewhere is not below root, yet it fades because it holds the same
    // material. The result is 0.5 and not 0.5 x 0.5 = 0.25, so a material used by both root and
    // child is not faded twice.
    Util::SetObjAlpha(root->gameObject(), 0.5f);
    EXPECT_EQ(elsewhere->sharedMaterial()->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    Util::SetObjAlpha(nullptr, 0.0f);
}

TEST_F(UtilColorTest, ColourArraysAndTexturesAreFilledWithOneColour) {
    auto colours = Util::CreateColorArray(3, {1, 2, 3, 4});
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[2], engine::Color32(1, 2, 3, 4));
    EXPECT_TRUE(Util::CreateColorArray(0, {}).empty());
    auto texture = Util::CreateTexture(4, 2, {10, 20, 30, 40}, engine::TextureWrapMode::Repeat, engine::FilterMode::Point);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(texture->filterMode(), engine::FilterMode::Point);
    // Pixel (3, 1) is the far corner of a 4 by 2 texture, the last of its eight pixels, so a fill
    // that stops early would show here.
    EXPECT_EQ(texture->GetPixel32(3, 1), engine::Color32(10, 20, 30, 40));
}

TEST_F(UtilColorTest, MaterialSettersChangeOnlyPropertiesTheShaderHas) {
    engine::Material grey(MaterialUtil::FindShader(MaterialUtil::GRAY_SHADER));
    // Starts capturing after the shader lookup, so the empty log checked below speaks for the
    // setters alone: a missing property or a null material is skipped without a message.
    engine::LogCapture log;
    MaterialUtil::SetFloat(&grey, "_EffectAmount", 0.75f);
    MaterialUtil::SetFloat(&grey, "_Missing", 3.0f);
    MaterialUtil::SetColor(&grey, "_Color", Color::red());
    MaterialUtil::SetColor(&grey, "_Missing", Color::red());
    MaterialUtil::SetFloat(nullptr, "_EffectAmount", 1.0f);
    EXPECT_FLOAT_EQ(grey.GetFloat("_EffectAmount"), 0.75f);
    EXPECT_FLOAT_EQ(grey.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(grey.color(), Color::red());
    // White is what an absent colour reads as, just as an absent float reads as 0; neither the red
    // nor the 3 passed above was kept.
    EXPECT_EQ(grey.GetColor("_Missing"), Color::white());
    EXPECT_TRUE(log.Entries().empty());

    engine::Texture2D image(2, 2);
    engine::RenderTexture target(2, 2);
    MaterialUtil::SetTexture(&grey, "_MainTex", &image);
    EXPECT_EQ(MaterialUtil::GetTexture2D(&grey, "_MainTex"), &image);
    // A render texture can be set on the property but not read back as a 2D texture. Null from
    // GetTexture2D can thus mean no material, no such property or a texture of another kind.
    MaterialUtil::SetTexture(&grey, "_MainTex", &target);
    EXPECT_EQ(MaterialUtil::GetTexture2D(&grey, "_MainTex"), nullptr);  // not a 2D texture
    EXPECT_EQ(MaterialUtil::GetTexture2D(&grey, "_Missing"), nullptr);
    EXPECT_EQ(MaterialUtil::GetTexture2D(nullptr, "_MainTex"), nullptr);
}

TEST_F(UtilColorTest, GreyAndSingleColourImagesGetANewMaterialEachCall) {
    auto* image = Make<engine::Image>("button");
    // This handle keeps the first material alive after the image lets go of it, so its shader can
    // still be checked.
    auto original = engine::Material::Create();
    image->SetMaterial(original);
    Util::SetGrayScale(image, 1.0f);
    engine::Material* first = image->material();
    ASSERT_NE(first, original.get());
    EXPECT_EQ(first->shader()->name(), MaterialUtil::GRAY_SHADER);
    EXPECT_FLOAT_EQ(first->GetFloat("_EffectAmount"), 1.0f);
    EXPECT_EQ(original->shader(), engine::Shader::Default());
    // An amount of 0 does not bring the original material back; the image gets another new one.
    // Pointers taken from material() before such a call no longer name what the image uses.
    Util::SetGrayScale(image, 0.0f);
    EXPECT_NE(image->material(), first);
    EXPECT_FLOAT_EQ(image->material()->GetFloat("_EffectAmount"), 0.0f);

    Util::SetOnlyColor(image, Color::blue());
    EXPECT_EQ(image->material()->shader()->name(), MaterialUtil::ONLY_COLOR_SHADER);
    EXPECT_EQ(image->material()->color(), Color::blue());
}

TEST_F(UtilColorTest, ShaderQueueAndMaterialChangesReachInactiveRenderersBelow) {
    auto shared = engine::Material::Create();
    auto* root = Make<engine::SpriteRenderer>("root");
    root->SetSharedMaterial(shared);
    auto* child = Make<engine::SpriteRenderer>("child", root->transform());
    child->SetSharedMaterial(shared);
    // Switched off before the calls, so each later check on child shows that the helpers walk
    // inactive objects too.
    child->gameObject()->SetActive(false);

    // The shader is swapped on the shared material itself, which is why it shows through shared
    // without asking the renderers.
    Util::SetShader(root->gameObject(), MaterialUtil::ONLY_COLOR_SHADER);
    EXPECT_EQ(shared->shader()->name(), MaterialUtil::ONLY_COLOR_SHADER);
    // An unknown shader name leaves the current shader in place.
    Util::SetShader(root->gameObject(), "No/Such/Shader");
    EXPECT_EQ(shared->shader()->name(), MaterialUtil::ONLY_COLOR_SHADER);

    // Unlike the shader change, this gives root and child a separate material each, both set to
    // 3100, while the shared one stays at 3000. Changes made later through shared no longer reach
    // these renderers.
    Util::SetRenderQueue(root->gameObject(), 3100);
    EXPECT_NE(root->sharedMaterial(), shared.get());
    EXPECT_NE(child->sharedMaterial(), root->sharedMaterial());
    EXPECT_EQ(child->sharedMaterial()->renderQueue(), 3100);
    EXPECT_EQ(shared->renderQueue(), 3000);

    auto replacement = engine::Material::Create();
    // Despite the name, the root's own renderer is included, and both renderers end up sharing the
    // one replacement.
    Extension::SetChildMaterial(root, replacement);
    EXPECT_EQ(root->sharedMaterial(), replacement.get());
    EXPECT_EQ(child->sharedMaterial(), replacement.get());
}

}  // namespace
