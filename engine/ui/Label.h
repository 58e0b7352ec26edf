#pragma once
// Label: a UI text. The text is UTF-8 and shown as set; laying it out (font, size, lines)
// is the drawing backend's work.

#include <string>
#include <utility>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Label final : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }

private:
    std::string text_;
    Color color_ = Color::white();
};

}  // namespace engine
