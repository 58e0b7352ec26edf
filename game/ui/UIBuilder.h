#pragma once
// Small builders for window templates made in code: rectangles, images, labels and buttons
// placed by anchors, so a template reads as its layout.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace UIBuilder {

// A child with a rectangle: anchored at one point (anchor), its pivot there, at offset.
engine::RectTransform* Rect(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 offset = {});
// A child filling its parent, inset by the margins (left, bottom, right, top).
engine::RectTransform* Fill(engine::GameObject& parent, const char* name, float left = 0.0f, float bottom = 0.0f,
                            float right = 0.0f, float top = 0.0f);
engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const engine::Color& color, bool sliced);
engine::Label* AddLabel(engine::RectTransform* rect, int fontSize, const engine::Color& color, engine::TextAnchor alignment);
// A panel button with a centred label child "Label".
engine::Button* AddButton(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                          engine::Vector2 offset, const engine::Color& color);
engine::Label* ButtonLabel(engine::Button* button);
// The label takes the current language's font and the text; nothing for no label.
void SetText(engine::Label* label, const std::string& text);
// The image shows the table sprite (SPRITE_INFO), at its native size when asked. An empty
// name, or one without a sprite row (logged once), hides the image. Nothing for no image.
void ShowSprite(engine::Image* image, const std::string& sprite, bool nativeSize);
// A new image showing a sprite of the sprite table (ShowSprite, not at native size).
engine::Image* AddTableImage(engine::RectTransform* rect, const std::string& sprite, const engine::Color& color, bool sliced);
// A scrolling list placed like Rect: a clipped viewport `name` (it takes the drags) with its
// ScrollRect, and its content "Content", a layout group that places the cells one after
// another, spacing apart (vertical: top to bottom across the full width; horizontal: left to
// right across the full height) and grows with them. Padding and kind can be changed on the
// content's LayoutGroup afterwards.
engine::ScrollRect* ScrollList(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                               engine::Vector2 offset, bool vertical, float spacing);

}  // namespace UIBuilder
