/*
 * Paints three white shapes into textures at run time and registers them as UI sprites under the
 * names in UIArt. MakeMask walks the pixels and asks a coverage function for each alpha; MakePanel
 * and MakeRing supply the geometry. White pixels leave the colour to the image that shows the
 * sprite.
 */
#include "ui/UIArt.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprites.h"

namespace {

constexpr int kPanelSize = 48;
constexpr float kRadius = 16.0f;
constexpr int kRingSize = 64;
constexpr float kRingOuter = 31.0f;
constexpr float kRingInner = 21.0f;

// A white square texture whose alpha is `coverage(dx, dy)`, the offsets of each pixel's centre
// from the texture's centre.
template <typename Coverage>
std::unique_ptr<engine::Texture2D> MakeMask(const char* name, int size, Coverage coverage) {
    auto texture = std::make_unique<engine::Texture2D>(size, size);
    texture->SetName(name);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Offsets are taken at pixel centres, so a 48 pixel texture gives -23.5 to 23.5.
            // Coverage may leave the range 0 to 1, since it is clamped below.
            const float alpha = coverage(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
            texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)));
        }
    }
    texture->Apply();
    return texture;
}

std::unique_ptr<engine::Texture2D> MakePanel() {
    constexpr float straight = kPanelSize * 0.5f - kRadius;
    return MakeMask("ui-panel", kPanelSize, [](float x, float y) {
        // distance outside the rounded square, antialiased over one pixel
        const float dx = std::max(std::fabs(x) - straight, 0.0f);
        const float dy = std::max(std::fabs(y) - straight, 0.0f);
        // With straight at 8, the edge pixel at (23.5, 0.5) has dx 15.5 and dy 0, giving alpha
        // 0.5; the corner pixel at (23.5, 23.5) comes out negative and is clamped to clear.
        return 0.5f - (std::sqrt(dx * dx + dy * dy) - (kRadius - 0.5f));
    });
}

std::unique_ptr<engine::Texture2D> MakeRing() {
    return MakeMask("ui-ring", kRingSize, [](float x, float y) {
        // antialiased over one pixel on both edges
        const float r = std::sqrt(x * x + y * y);
        // Radius 26 gives 5.5, clamped to opaque; radius 21 or 31 gives 0.5.
        return std::min(kRingOuter - r, r - kRingInner) + 0.5f;
    });
}

}  // namespace

void UIArt::Register() {
    // Function statics are built once, and each texture stands before its sprite, which takes the
    // raw pointer; later calls only repeat the three registrations.
    static const auto panelTexture = MakePanel();
    static const auto squareTexture = [] {
        auto texture = std::make_unique<engine::Texture2D>(4, 4);
        texture->Fill(engine::Color32(255, 255, 255, 255));
        texture->Apply();
        return texture;
    }();
    static const auto panel = engine::Sprite::Create(panelTexture.get(), {}, {0.5f, 0.5f}, 100.0f,
                                                     {kRadius, kRadius, kRadius, kRadius});
    static const auto square = engine::Sprite::Create(squareTexture.get());
    static const auto ringTexture = MakeRing();
    static const auto ring = engine::Sprite::Create(ringTexture.get());
    engine::UISprites::Register(Panel, panel.get());
    engine::UISprites::Register(Square, square.get());
    engine::UISprites::Register(Ring, ring.get());
}
