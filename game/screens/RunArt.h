#pragma once
// The shared look of the run's popups (weapon choice, level-up, job choice, pause, options,
// game over, result): a dimmed screen that takes every touch, a panel with the broadcast's red
// stripe under its title, keyed buttons and a badge that rises into place.

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/FrontArt.h"

class UIWindow;

namespace RunArt {

inline const engine::Color kBox{0.11f, 0.13f, 0.2f, 0.97f};
inline const engine::Color kRow{0.17f, 0.2f, 0.31f, 1.0f};
inline const engine::Color kMuted{0.6f, 0.64f, 0.74f, 1.0f};
inline const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
inline const engine::Color kGray{0.3f, 0.35f, 0.47f, 1.0f};

// The dimmed screen over everything under the window (alpha of the shade).
void Dim(engine::GameObject& root, float alpha = 0.72f);
// The root of a run popup's template: stretched over the screen, with its window (a popup),
// its keyed texts (given back in texts) and the dimmed screen.
template <typename TWindow>
TWindow* Popup(engine::GameObject& root, float dim, FrontArt::KeyedTexts*& texts) {
    FrontArt::StretchRoot(root);
    auto* window = root.AddComponent<TWindow>();
    window->IsPopup = true;
    texts = root.AddComponent<FrontArt::KeyedTexts>();
    Dim(root, dim);
    return window;
}
// A panel of size at the centre (shifted by offset) with its title of titleKey (none for an
// empty key, its label then still made for the window to write) and the stripe under it.
engine::RectTransform* Panel(engine::GameObject& root, FrontArt::KeyedTexts& texts, engine::Vector2 size, const char* titleKey,
                             engine::Label** title = nullptr, engine::Vector2 offset = {});
// A label of fontSize shrinking to fit, in a rectangle placed as UIBuilder::Rect places it.
engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 offset, int fontSize, const engine::Color& color, engine::TextAnchor alignment);
// A panel button whose label shows key's text (nothing written for no key).
engine::Button* Button(engine::GameObject& parent, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 offset, const engine::Color& color, const char* key,
                       std::function<void()> onClick);
// The round close button in the panel's corner: it closes window, which sounds its close.
engine::Button* CloseButton(engine::GameObject& panel, UIWindow& window);
// An on and off switch's row of 560 x 84 at offset from the panel's top centre: its name of
// key, and the two faces of the switch (both shown until the window picks one); a press of
// the row calls onPress.
struct Faces {
    engine::RectTransform* On = nullptr;
    engine::RectTransform* Off = nullptr;
};
Faces SwitchRow(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 offset, const char* key,
                std::function<void()> onPress);
// The yellow "NEW" badge, with a canvas group for its fade.
engine::RectTransform* NewBadge(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset);

}  // namespace RunArt
