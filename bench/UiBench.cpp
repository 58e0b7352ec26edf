// The UI's cost on a busy screen: 300 labels in mixed scripts and 200 images on one canvas,
// drawn off-screen at 1280x720 by SDL's software renderer.
//   UiScreenOneLabelChanging  a whole frame while one label's text changes per frame
//   UiRelayoutOneLabel        laying out that one label and building its glyph quads alone
// The goal: a changing label costs what its own text costs, not what the screen costs (the
// frame minus the raster of an unchanged screen stays near the relayout figure).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace {

using namespace engine;

struct Script {
    const char* font;
    const char* text;
};

constexpr Script kScripts[] = {
    {"DejaVu Sans", "Score 12,450"},       {"Noto Sans CJK KR", "방송 시작까지 3초"},
    {"Noto Sans CJK JP", "ボス出現まであと"},  {"Loma", "ภารกิจสำเร็จแล้ว"},
    {"DejaVu Sans", "Продолжить игру"},    {"Noto Sans CJK SC", "连续击杀二十次"},
};

std::vector<Label*> BuildScreen() {
    Runtime::ResetForTests();
    Graphics::SetBackend(SdlBackend::CreateOffscreen(1280, 720));
    UIRenderer::Install();
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
    auto place = [root](int i, Vector2 size) {
        GameObject* node = GameObject::Create("n");
        node->transform()->SetParent(root->transform(), false);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({static_cast<float>((i * 97) % 1200) - 600.0f, static_cast<float>((i * 53) % 680) - 340.0f});
        return node;
    };
    for (int i = 0; i < 200; ++i) place(i, {60.0f, 40.0f})->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.5f, 0.8f));
    std::vector<Label*> labels;
    for (int i = 0; i < 300; ++i) {
        auto* label = place(i + 200, {220.0f, 40.0f})->AddComponent<Label>();
        const Script& script = kScripts[i % std::size(kScripts)];
        label->SetFont(script.font);
        label->SetFontSize(20);
        label->SetText(script.text);
        labels.push_back(label);
    }
    Runtime::Step(Headless::kFrame);  // every label laid out once
    return labels;
}

void UiScreenOneLabelChanging(benchmark::State& state) {
    std::vector<Label*> labels = BuildScreen();
    int n = 0;
    for (auto _ : state) {
        labels[static_cast<std::size_t>(n % 300)]->SetText("Score " + std::to_string(n));
        ++n;
        Runtime::Step(Headless::kFrame);
    }
    state.counters["raster_ms"] = Graphics::lastFrame().rasterSeconds * 1000.0;
    state.counters["glyph_pages"] = GlyphAtlas::pageCount();
    Runtime::ResetForTests();
}
BENCHMARK(UiScreenOneLabelChanging)->Unit(benchmark::kMillisecond);

void UiRelayoutOneLabel(benchmark::State& state) {
    std::vector<Label*> labels = BuildScreen();
    Label* label = labels[1];
    int n = 0;
    for (auto _ : state) {
        label->SetText("방송 시작까지 " + std::to_string(n++) + "초");
        benchmark::DoNotOptimize(label->mesh(1.0f).data());
    }
    Runtime::ResetForTests();
}
BENCHMARK(UiRelayoutOneLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
