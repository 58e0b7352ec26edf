#pragma once
// Measuring, wrapping and sizing UI labels by the pixel widths of their font, and reading and
// writing the sizes of UI rectangles.
//
// Sizes come in two kinds: a rectangle's actual (laid-out) size and its size delta (the size
// relative to its anchors). The forms taking a rect transform read the actual size, the forms
// taking a graphic read the size delta; every setter writes the size delta.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Util {

// The language's texts break per character (Japanese, both Chinese, Thai) or per word.
bool WrapsPerCharacter(int language);

// [0] the text that fits, line breaks inserted; [1] what did not fit within maxLine lines
// (maxLine <= 0: no limit). A colour tag "[...]" takes no width. Uses the current language;
// ignoreColorTag changes nothing (tags are always zero-width tokens).
std::array<std::string, 2> WrapText(engine::Label* label, std::string_view text, float maxLineWidth, int maxLine,
                                    bool ignoreColorTag);
// The same with a width measure of one's own and the language given.
using TextMeasure = std::function<float(std::string_view)>;
std::array<std::string, 2> WrapTextBy(const TextMeasure& width, bool perCharacter, std::string_view text,
                                      float maxLineWidth, int maxLine);

// lines of the label's last layout; 1 for no label
int GetLabelLine(engine::Label* label);
// The text of each line of the label's layout, without the line breaks between them; none
// for no label.
std::vector<std::string> GetLabelLines(engine::Label* label);

// label sizing; null labels are ignored
void ResizeFreely(engine::Label* label);
void UpdateResizeFreelyLabel(engine::Label* label, float width, bool flexibleHeight);
void SetResizeFreelyLabel(engine::Label* label, std::string text, int width, bool flexibleHeight);
// sizes the label again through its flexible-label component, when it has one
void UpdateFlexibleLabel(engine::Label* label);
// the same for every enabled flexible-label component on active objects, the object's first
void UpdateFlexibleLabel(engine::Component* component);

// image sizing; null images are ignored; results are rounded half to even
void SetSpriteSize(engine::Image* image, float maxWidth, float maxHeight);
void SetSpriteSize(engine::Image* image, float rate);
void ClampSize(engine::Image* image, float w, float h);

}  // namespace Util

namespace Extension {

// the sum of advances, at the label's size, of the characters its font has
float GetTextWidth(engine::Label* label, std::string_view data);
// the label's text cut at the first characters of the lines of its last layout
std::vector<std::string> GetLineStrings(engine::Label* label);

engine::Vector2 GetSize(const engine::RectTransform* rect);
float GetWidth(const engine::RectTransform* rect);
float GetHeight(const engine::RectTransform* rect);
void SetSize(engine::RectTransform* rect, const engine::Vector2& size);
void SetWidth(engine::RectTransform* rect, float width);
void SetHeight(engine::RectTransform* rect, float height);

engine::Vector2 GetSize(const engine::Graphic* graphic);
float GetWidth(const engine::Graphic* graphic);
float GetHeight(const engine::Graphic* graphic);
void SetSize(engine::Graphic* graphic, const engine::Vector2& size);
void SetWidth(engine::Graphic* graphic, float width);
void SetHeight(engine::Graphic* graphic, float height);

void SetFlipX(engine::RectTransform* rect, bool flip);
// lays out now everything on the object and below it: every active size fitter (the deepest
// first, so a parent fits children already fitted), then every layout group, the object first
void RebuildLayoutGroups(engine::RectTransform* rect);
// lays out and rebuilds the glyph quads now of every enabled label on active objects under it
void ForceMeshUpdate(engine::RectTransform* rect);
void SetFlipX(engine::Graphic* graphic, bool flip);

}  // namespace Extension
