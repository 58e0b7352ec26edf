// Canvases drawn by SDL's software renderer into memory, checked at known pixels, and labels
// laid out on the installed fonts.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/base/Utf.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/UISprites.h"
#include "support/RuntimeFixture.h"

namespace engine {
namespace {

class UiDraw : public testing_support::RuntimeFixture {
protected:
    // a 640 x 360 frame: half the reference resolution, so one canvas unit is half a pixel
    void SetUp() override {
        RuntimeFixture::SetUp();
        std::string error;
        auto backend = SdlBackend::CreateOffscreen(640, 360, &error);
        ASSERT_NE(backend, nullptr) << error;
        Graphics::SetBackend(std::move(backend));
        UIRenderer::Install();
        root_ = GameObject::Create("canvas");
        canvas_ = root_->AddComponent<Canvas>();
        root_->AddComponent<RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
    }
    void TearDown() override {
        UISprites::Unregister("test/white");
        RuntimeFixture::TearDown();
    }

    // a child placed by its centre, in canvas units from the canvas centre
    GameObject* Node(const char* name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* node = GameObject::Create(name);
        node->transform()->SetParent((parent ? parent : root_)->transform(), false);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return node;
    }

    Image* Box(const char* name, Vector2 centre, Vector2 size, Color color, GameObject* parent = nullptr) {
        auto* image = Node(name, centre, size, parent)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // an all-white sprite under the name "test/white"
    void RegisterWhite() {
        white_ = std::make_unique<Texture2D>(8, 8);
        white_->Fill(Color32(255, 255, 255, 255));
        white_->Apply();
        whiteSprite_ = Sprite::Create(white_.get());
        UISprites::Register("test/white", whiteSprite_.get());
    }

    // pixel of the frame, x from the left and y from the top
    Color32 PixelAt(int x, int y) {
        Texture2D frame(1, 1);
        EXPECT_TRUE(Graphics::ReadScreen(frame));
        return frame.rowsTopDown()[static_cast<std::size_t>(y * frame.width() + x)];
    }

    // bright pixels in a frame box (x0..x1, y0..y1 from the top)
    int LitPixels(int x0, int y0, int x1, int y1) {
        Texture2D frame(1, 1);
        EXPECT_TRUE(Graphics::ReadScreen(frame));
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) lit += frame.rowsTopDown()[static_cast<std::size_t>(y * frame.width() + x)].r > 128;
        }
        return lit;
    }

    GameObject* root_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::unique_ptr<Texture2D> white_;
    std::unique_ptr<Sprite> whiteSprite_;
};

TEST_F(UiDraw, CanvasScalesFromTheReferenceResolutionAndGraphicsStackInHierarchyOrder) {
    Box("red", {-320.0f, 0.0f}, {200.0f, 200.0f}, Color(1, 0, 0, 1));
    // green over red's right half: drawn later as the later sibling
    Box("green", {-220.0f, 0.0f}, {100.0f, 100.0f}, Color(0, 1, 0, 1));
    Frames(1);
    EXPECT_FLOAT_EQ(canvas_->scaleFactor(), 0.5f);
    // red covers canvas x -420..-220 -> frame x 110..210, green 185..235
    EXPECT_EQ(PixelAt(150, 180), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(200, 180), Color32(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(230, 180), Color32(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(105, 180), Color32(0, 0, 0, 255));
}

TEST_F(UiDraw, ATurnedImageDrawsTurnedWithItsPicture) {
    // a picture red above and blue below, on a tall box turned a quarter anticlockwise: the
    // box lies wide, red on the left
    auto texture = std::make_unique<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel32(x, y, y >= 4 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
    }
    texture->Apply();
    std::unique_ptr<Sprite> sprite = Sprite::Create(texture.get());
    UISprites::Register("test/halves", sprite.get());
    Image* image = Box("turned", {0.0f, 0.0f}, {40.0f, 200.0f}, Color(1, 1, 1, 1));
    image->SetSprite("test/halves");
    image->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Frames(1);
    // 20 x 100 frame pixels turned: x 270..370, y 170..190
    EXPECT_EQ(PixelAt(285, 180), Color32(255, 0, 0, 255)) << "the picture's top turned to the left";
    EXPECT_EQ(PixelAt(355, 180), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(320, 150), Color32(0, 0, 0, 255)) << "nothing where the upright box would reach";
    EXPECT_EQ(PixelAt(320, 210), Color32(0, 0, 0, 255));
    UISprites::Unregister("test/halves");
}

TEST_F(UiDraw, OpacityMultipliesColourRendererAndGroupsAndMasksClip) {
    GameObject* faded = Node("faded", {0.0f, 0.0f}, {400.0f, 400.0f});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* white = Box("white", {0.0f, 0.0f}, {100.0f, 100.0f}, Color(1, 1, 1, 1), faded);
    white->canvasRenderer()->SetAlpha(0.5f);

    GameObject* viewport = Node("viewport", {400.0f, 0.0f}, {100.0f, 100.0f});
    viewport->AddComponent<RectMask2D>();
    Box("content", {0.0f, 0.0f}, {300.0f, 300.0f}, Color(0, 0, 1, 1), viewport);
    Frames(1);
    EXPECT_NEAR(PixelAt(320, 180).r, 64, 3);
    // content shows only inside the viewport: canvas x 350..450 -> frame 495..545
    EXPECT_EQ(PixelAt(520, 180), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(490, 180), Color32(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(520, 120), Color32(0, 0, 0, 255));
}

TEST_F(UiDraw, FilledImagesShowTheirAmount) {
    RegisterWhite();
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        int litX, litY, darkX, darkY;  // frame pixels inside a 200 x 200 box centred on (320, 180)
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 275, 180, 300, 180},
        {Image::FillMethod::Horizontal, 1, 0.25f, 365, 180, 340, 180},
        {Image::FillMethod::Vertical, 0, 0.5f, 320, 200, 320, 160},
        {Image::FillMethod::Vertical, 1, 0.5f, 320, 160, 320, 200},
        // a quarter clockwise from the top: the upper right quarter
        {Image::FillMethod::Radial360, 0, 0.25f, 350, 150, 290, 150},
        {Image::FillMethod::Radial360, 1, 0.25f, 290, 150, 350, 150},
    };
    Image* image = Box("fill", {0.0f, 0.0f}, {200.0f, 200.0f}, Color(1, 1, 1, 1));
    image->SetSprite("test/white");
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Frames(1);
        EXPECT_EQ(PixelAt(c.litX, c.litY).r, 255) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_EQ(PixelAt(c.darkX, c.darkY).r, 0) << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

TEST_F(UiDraw, LabelsDrawGlyphsInEveryScript) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"DejaVu Sans", "Continue?"},      {"Noto Sans CJK KR", "계속하시겠습니까?"},
        {"Noto Sans CJK JP", "続けますか？"}, {"Loma", "ดำเนินการต่อหรือไม่"},
        {"DejaVu Sans", "Продолжить?"},    {"Noto Sans CJK SC", "继续吗？"},
    };
    Label* label = Node("label", {0.0f, 0.0f}, {1000.0f, 120.0f})->AddComponent<Label>();
    label->SetFontSize(60);
    label->SetAlignment(TextAnchor::MiddleCenter);
    for (const Case& c : cases) {
        label->SetFont(c.font);
        label->SetText(c.text);
        Frames(1);
        // glyphs in the label's box (frame 70..570 x 150..210), nothing above it
        EXPECT_GT(LitPixels(70, 150, 570, 210), 300) << c.text;
        EXPECT_EQ(LitPixels(0, 0, 640, 140), 0) << c.text;
        EXPECT_LE(label->textSize().x, 1000.0f) << c.text;
        // every character has a glyph, in its font or a fallback
        for (const LabelGlyph& glyph : label->glyphs()) {
            EXPECT_TRUE(FontLibrary::HasCharacter(glyph.font, glyph.character)) << c.text;
        }
    }
}

TEST_F(UiDraw, ARadialFillIsClippedByItsMask) {
    RegisterWhite();
    // the mask keeps the left half of the 200 x 200 fill (frame x 270..320)
    GameObject* viewport = Node("viewport", {-50.0f, 0.0f}, {100.0f, 200.0f});
    viewport->AddComponent<RectMask2D>();
    Image* image = Box("fill", {50.0f, 0.0f}, {200.0f, 200.0f}, Color(1, 1, 1, 1), viewport);
    image->SetSprite("test/white");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.75f);  // clockwise from the top: all but the upper left quarter
    Frames(1);
    EXPECT_EQ(PixelAt(290, 210).r, 255) << "lower left: filled and inside the mask";
    EXPECT_EQ(PixelAt(350, 210).r, 0) << "lower right: filled but outside the mask";
    EXPECT_EQ(PixelAt(350, 150).r, 0) << "upper right: filled but outside the mask";
    EXPECT_EQ(PixelAt(290, 150).r, 0) << "upper left: not filled";
    EXPECT_EQ(PixelAt(318, 200).r, 255) << "the cut runs along the mask's edge";
    EXPECT_EQ(PixelAt(322, 200).r, 0);
}

TEST_F(UiDraw, AGlyphLargerThanAPageLeavesTheShelfPageToSmallGlyphs) {
    FontLibrary::Font* small = FontLibrary::Open("DejaVu Sans", 40);
    FontLibrary::Font* huge = FontLibrary::Open("DejaVu Sans", 2000);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(huge, nullptr);
    std::vector<GlyphAtlas::Placed> placed;
    auto pageOf = [&](FontLibrary::Font* font, const char* text) {
        GlyphAtlas::Shape(font, text, placed);
        EXPECT_EQ(placed.size(), 1u);
        return placed.empty() || !placed[0].glyph ? nullptr : placed[0].glyph->page;
    };
    const Texture2D* shelf = pageOf(small, "Q");
    ASSERT_NE(shelf, nullptr);
    const int pages = GlyphAtlas::pageCount();
    const Texture2D* own = pageOf(huge, "M");
    ASSERT_NE(own, nullptr);
    EXPECT_GT(own->width(), 2 * GlyphAtlas::kPageSize);
    EXPECT_EQ(GlyphAtlas::pageCount(), pages + 1);
    // the next small glyph goes on the same shelf page, not onto the large glyph's bitmap
    EXPECT_EQ(pageOf(small, "\u00a7"), shelf);
    EXPECT_EQ(GlyphAtlas::pageCount(), pages + 1);
}

// One open font a family serves every size: each size measures and shapes as a font opened
// at that size alone would, whichever sizes were asked in between.
TEST_F(UiDraw, AFamilyMeasuresAndShapesEachSizeAsIfOpenedAtItAlone) {
    struct Case {
        const char* family;
        const char* text;
    };
    const Case cases[] = {
        {"DejaVu Sans", "Wave 12 cleared! Продолжить?"},
        {"Noto Sans CJK KR", "계속하시겠습니까? Wave 12"},
        {"Loma", "ดำเนินการต่อหรือไม่"},
    };
    const int sizes[] = {37, 12, 80, 37, 23, 12};
    for (const Case& c : cases) {
        int index = 0;
        const std::string& path = FontLibrary::PathFor(c.family, &index);
        ASSERT_FALSE(path.empty()) << c.family;
        std::vector<std::vector<float>> firstShaped(128);
        for (int size : sizes) {
            SCOPED_TRACE(std::string(c.family) + " at " + std::to_string(size));
            FontLibrary::Font* font = FontLibrary::Open(c.family, size);
            ASSERT_NE(font, nullptr);
            TTF_Font* alone = TTF_OpenFontIndex(path.c_str(), size, index);
            ASSERT_NE(alone, nullptr);
            EXPECT_EQ(FontLibrary::LineHeight(font), static_cast<float>(TTF_FontLineSkip(alone)));
            EXPECT_EQ(FontLibrary::Ascent(font), static_cast<float>(TTF_FontAscent(alone)));
            const std::string text(c.text);
            for (std::size_t pos = 0; pos < text.size();) {
                const char32_t character = Utf::DecodeNext(text, pos);
                int minx, maxx, miny, maxy, advance = 0;
                ASSERT_EQ(TTF_GlyphMetrics32(alone, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &advance), 0);
                EXPECT_EQ(FontLibrary::Advance(font, character), static_cast<float>(advance));
            }
            TTF_CloseFont(alone);
            std::vector<GlyphAtlas::Placed> placed;
            GlyphAtlas::Shape(font, c.text, placed);
            ASSERT_FALSE(placed.empty());
            std::vector<float> shaped;
            for (const GlyphAtlas::Placed& p : placed) {
                shaped.insert(shaped.end(), {p.x, p.y, p.advance, static_cast<float>(p.glyph->width), static_cast<float>(p.glyph->height)});
            }
            std::vector<float>& first = firstShaped[static_cast<std::size_t>(size)];
            if (first.empty()) first = shaped;
            EXPECT_EQ(shaped, first);
        }
    }
}

TEST_F(UiDraw, LabelsShareGlyphPagesAndRasteriseAtTheScreensSize) {
    Label* first = Node("first", {0.0f, 100.0f}, {1000.0f, 100.0f})->AddComponent<Label>();
    first->SetFontSize(60);
    first->SetText("Wave 12 cleared");
    Frames(1);
    const int pages = GlyphAtlas::pageCount();
    const int glyphs = GlyphAtlas::glyphCount();
    ASSERT_GT(pages, 0);
    // twenty more labels of the same font and size, and a new text of known letters: nothing new
    for (int i = 0; i < 20; ++i) {
        Label* label = Node("more", {0.0f, -100.0f}, {1000.0f, 100.0f})->AddComponent<Label>();
        label->SetFontSize(60);
        label->SetText(i % 2 ? "Wave 12 cleared" : "Waved 21");
    }
    first->SetText("cleared 21 Wave");
    Frames(1);
    EXPECT_EQ(GlyphAtlas::pageCount(), pages);
    EXPECT_EQ(GlyphAtlas::glyphCount(), glyphs);

    // half the reference resolution: each glyph is drawn one texel to one screen pixel
    const std::vector<LabelQuad>& quads = first->mesh(canvas_->scaleFactor());
    ASSERT_FALSE(quads.empty());
    float tallest = 0.0f;
    for (const LabelQuad& quad : quads) {
        const float texelsHigh = quad.uv.height * static_cast<float>(quad.page->height());
        EXPECT_FLOAT_EQ(quad.rect.height * canvas_->scaleFactor(), texelsHigh);
        EXPECT_FLOAT_EQ(quad.rect.width * canvas_->scaleFactor(), quad.uv.width * static_cast<float>(quad.page->width()));
        tallest = std::max(tallest, texelsHigh);
    }
    EXPECT_LE(tallest, 32.0f) << "rasterised at 30 pixels, not at the 60 of the layout";
    EXPECT_GE(tallest, 18.0f);
}

TEST_F(UiDraw, ShapedMarksSitOnTheirBaseAndColourTagsTintTheirGlyphs) {
    Label* label = Node("thai", {0.0f, 0.0f}, {1000.0f, 200.0f})->AddComponent<Label>();
    label->SetFont("Loma");
    label->SetFontSize(80);
    label->SetText("\u0e01\u0e35\u0e48");  // ko kai, sara ii above it, mai ek above both
    const std::vector<LabelQuad>& thai = label->mesh(1.0f);
    ASSERT_EQ(thai.size(), 3u);
    const Rect& base = thai[0].rect;
    for (std::size_t i = 1; i < thai.size(); ++i) {
        const Rect& mark = thai[i].rect;
        EXPECT_LT(mark.x, base.xMax()) << "mark " << i << " over its consonant, not after it";
        EXPECT_GT(mark.xMax(), base.x) << i;
        EXPECT_GT(mark.y, base.y + base.height * 0.5f) << "mark " << i << " above the consonant's middle";
    }
    EXPECT_GT(thai[2].rect.y, thai[1].rect.y) << "the tone mark stacks above the vowel";

    label->SetFont("DejaVu Sans");
    label->SetText("a[ff0000]b[-]c");
    const std::vector<LabelQuad>& tagged = label->mesh(1.0f);
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[0].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(tagged[1].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(tagged[2].color, Color32(255, 255, 255, 255));
    EXPECT_LT(tagged[0].rect.xMax(), tagged[2].rect.x);
}

}  // namespace
}  // namespace engine
