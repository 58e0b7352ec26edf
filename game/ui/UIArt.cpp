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

std::unique_ptr<engine::Texture2D> MakePanel() {
    auto texture = std::make_unique<engine::Texture2D>(kPanelSize, kPanelSize);
    texture->SetName("ui-panel");
    const float half = kPanelSize * 0.5f;
    for (int y = 0; y < kPanelSize; ++y) {
        for (int x = 0; x < kPanelSize; ++x) {
            // distance outside the rounded square, antialiased over one pixel
            const float dx = std::max(std::fabs(static_cast<float>(x) + 0.5f - half) - (half - kRadius), 0.0f);
            const float dy = std::max(std::fabs(static_cast<float>(y) + 0.5f - half) - (half - kRadius), 0.0f);
            const float outside = std::sqrt(dx * dx + dy * dy) - (kRadius - 0.5f);
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

void UIArt::Register() {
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
    engine::UISprites::Register(Panel, panel.get());
    engine::UISprites::Register(Square, square.get());
}
