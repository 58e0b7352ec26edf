/*
 * Shows a smoothed frame time and rate in a strip along the bottom of the screen. Inst creates the
 * single overlay on demand and leaves it off; SetEnabled switches it. While it is active, Update
 * averages the frame time, builds the canvas and label once, and then refreshes size and text
 * every frame.
 */
#include "core/FPSDisplay.h"

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "core/UtilResources.h"

namespace {
constexpr const char* kTemplate = "Prefab/FPSDisplay";
}  // namespace

FPSDisplay* FPSDisplay::Inst() {
    if (IsValid()) return DontDestroy::Inst();
    // The template has to be registered before the base Inst below, which makes the object. An
    // overlay that already exists returned above, so its on or off state is kept.
    if (!engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    // The loader activates what it made; the overlay stays off until something enables it.
    FPSDisplay* made = DontDestroy::Inst();
    if (made) made->gameObject()->SetActive(false);
    return made;
}

void FPSDisplay::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<FPSDisplay>(); });
}

bool FPSDisplay::isEnabled() {
    // Asking goes through Inst, so the question itself creates the overlay, switched off, when
    // there is none.
    const FPSDisplay* display = Inst();
    return display && display->gameObject()->activeSelf();
}

void FPSDisplay::SetEnabled(bool value) { Util::SetActive(static_cast<engine::Component*>(Inst()), value); }

void FPSDisplay::Update() {
    // Each frame moves the average a tenth of the way: from 0.020 a frame of 0.030 gives 0.021.
    // Unscaled time keeps the reading right while the game is paused or slowed.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (!label_) BuildOverlay();
    LayOut();
}

void FPSDisplay::BuildOverlay() {
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    // An existing canvas and rect are reused, but the label object is created anew on each call,
    // so Update calls this only while label_ is unset.
    if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
    canvas->SetScaleWithScreen(false);
    canvas->SetScaleFactor(1.0f);
    canvas->SetSortingOrder(kCanvasOrder);
    if (!gameObject()->GetComponent<engine::RectTransform>()) gameObject()->AddComponent<engine::RectTransform>();

    engine::GameObject* node = engine::GameObject::Create("Label");
    node->transform()->SetParent(transform(), false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    engine::Label* label = node->AddComponent<engine::Label>();
    label->SetAlignment(engine::TextAnchor::UpperLeft);
    label->SetWrap(false);
    label->SetRichText(false);
    label->SetColor(LabelColor());
    label_ = label;
}

void FPSDisplay::LayOut() {
    engine::Label* label = label_.get();
    if (!label) return;
    // the canvas root spans the screen, one unit a pixel; the label is the bottom strip
    auto* root = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    if (root && !(root->sizeDelta() == screen)) root->SetSizeDelta(screen);
    const int h = LabelHeight();
    auto* rect = label->GetComponent<engine::RectTransform>();
    // The anchors span the full width, so a width delta of 0 means as wide as the screen.
    const engine::Vector2 strip(0.0f, static_cast<float>(h));
    if (!(rect->sizeDelta() == strip)) rect->SetSizeDelta(strip);
    label->SetFontSize(h);
    label->SetText(LabelText());
}

// Multiplies first because 3 / 100 is 0 in integers; a height of 1080 gives 32.
int FPSDisplay::LabelHeight() const { return engine::Screen::height() * 3 / 100; }

// The same strip with y counted from the top: at a height of 1080 it starts at 1048.
engine::Rect FPSDisplay::LabelRect() const {
    const int h = LabelHeight();
    return {0.0f, static_cast<float>(engine::Screen::height() - h), static_cast<float>(engine::Screen::width()),
            static_cast<float>(h)};
}

std::string FPSDisplay::LabelText() const {
    // An average of 0.02 seconds reads as 20 ms and 50 fps.
    return engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}
