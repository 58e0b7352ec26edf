#include "core/FPSDisplay.h"

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "core/UtilResources.h"

namespace {
constexpr const char* kTemplate = "Prefab/FPSDisplay";
}  // namespace

FPSDisplay* FPSDisplay::Inst() {
    if (IsValid()) return DontDestroy::Inst();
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
    const FPSDisplay* display = Inst();
    return display && display->gameObject()->activeSelf();
}

void FPSDisplay::SetEnabled(bool value) { Util::SetActive(static_cast<engine::Component*>(Inst()), value); }

void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

int FPSDisplay::LabelHeight() const { return engine::Screen::height() * 3 / 100; }

engine::Rect FPSDisplay::LabelRect() const {
    const int h = LabelHeight();
    return {0.0f, static_cast<float>(engine::Screen::height() - h), static_cast<float>(engine::Screen::width()),
            static_cast<float>(h)};
}

std::string FPSDisplay::LabelText() const {
    return engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}
