#pragma once
// TextMesh: a line of text in the world (floating damage numbers, name tags), drawn as a
// quad of its rendered glyphs, tinted by colour (times the material's colour or a property
// block's "_Color"). The text is rendered again only when text, font or size change. One
// rendered pixel is characterSize / 100 world units; anchor places the text's box around
// the object's position.

#include "engine/render/TextAnchor.h"
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {


class TextMesh : public Renderer {
public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    // a font file; empty for the default font
    const std::string& font() const { return font_; }
    void SetFont(std::string path);

    // the text's size in world units at scale 1 (zero for no text)
    Vector2 size() const;

protected:
    void Draw(DrawBuilder& out) const override;

private:
    const Texture2D* Glyphs() const;

    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 32;
    float characterSize_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    std::string font_;
    // rendered on demand
    mutable std::unique_ptr<Texture2D> glyphs_;
    mutable bool dirty_ = true;
    mutable bool hasGlyphs_ = false;
};

}  // namespace engine
