#pragma once
// The parts of the kit's screen texts: the label child "Label" and, drawn behind it a little
// down and right, its outline child "Outline" showing the same text in the outline colour.
// Templates "UITextAlphaEffect" and "UITextStampEffect" are built with both.

#include <string>

#include "engine/base/Color.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class UITextEffectParts {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> outline;

    // finds the two labels under the effect's object when not found yet
    void Find(engine::GameObject& effect);
    // the text, its size and colour; the outline shown (in outlineColor) only with outline
    void Set(const std::string& text, int fontSize, const engine::Color& color, bool showOutline,
             const engine::Color& outlineColor);
    // the alpha of the label and of a shown outline
    void SetAlpha(float a);

    // the two labels under root
    static void Build(engine::GameObject& root);
};
