#pragma once
// Label: a UI text. The text is UTF-8 and shown as set; laying it out (font, size, lines)
// is the drawing backend's work.

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Label final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

private:
    std::string text_;
};

}  // namespace engine
