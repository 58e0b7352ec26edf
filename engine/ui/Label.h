#pragma once
// Label: a UI text, laid out with the fonts of FontLibrary and drawn as quads of glyphs from
// the shared GlyphAtlas.
//
// The text is UTF-8. With rich text on, "[rrggbb]" or "[rrggbbaa]" starts a colour, "[-]"
// returns to the one before, "[size=N]" and "[/size]" likewise for the font size; tags take
// no room and are not drawn. A character the font lacks is drawn with a fallback font.
//
// Lines break at blanks, between the characters of CJK scripts and between Thai words (found
// by ICU's dictionary), but never before a closing mark or small kana nor after an opening
// mark (those move to the next line with their neighbour); a word wider than the rectangle
// breaks between characters. A "\n" always breaks.
//
// Layout runs when its result is asked for (lines(), the draw) and only when the text, the
// font, the size, the wrapping or the rectangle changed since the last one. A font size of 0
// or less, or a rectangle without width when wrapping, lays out nothing (logged once). At
// most kMaxGlyphs characters are laid out (the rest is dropped, logged once).
//
// The layout is in canvas units at the label's font size. The glyphs are rasterised at the
// size the screen shows them (font size times the canvas' pixels per unit), so a label on a
// scaled canvas is as sharp as one drawn at its native size.

#include "engine/render/TextAnchor.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// What happens to lines below the rectangle.
enum class VerticalOverflow { Overflow, Truncate, Ellipsis };

struct LabelLine {
    int firstCharIndex = 0;  // byte offset of the line's first character in text()
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0.0f;   // without trailing blanks
    float top = 0.0f;     // from the top of the text block, downwards
    float height = 0.0f;
    float ascent = 0.0f;
};

struct LabelGlyph {
    char32_t character = 0;
    int byteIndex = 0;
    FontLibrary::Font* font = nullptr;
    float advance = 0.0f;
    float x = 0.0f;  // from the line's start
    Color32 color;
};

// One glyph to draw: rect in canvas units from the text block's top-left corner (y up, so rows
// below the first are negative), uv on the atlas page.
struct LabelQuad {
    const Texture2D* page = nullptr;
    Rect rect;
    Rect uv;
    Color32 color;
};

class Label final : public Graphic {
public:
    static constexpr int kMaxGlyphs = 16000;

    Label();
    ~Label() override;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    // style
    // a font family name; empty is the first fallback family
    const std::string& font() const { return font_; }
    void SetFont(std::string family);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { alignment_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    bool wrap() const { return wrap_; }
    void SetWrap(bool value);
    VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow value);
    bool richText() const { return richText_; }
    void SetRichText(bool value);
    // Best fit: the largest size from max down to min whose layout fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on, int minSize, int maxSize);

    // the last layout (laid out now when anything changed)
    const std::vector<LabelLine>& lines();
    const std::vector<LabelGlyph>& glyphs();
    int lineCount() { return static_cast<int>(lines().size()); }
    // the size the text block takes, and the font size it was laid out at (best fit)
    Vector2 textSize();
    int laidOutFontSize();
    // the width of the text on one line, and the height of the text wrapped at the rectangle
    float preferredWidth();
    float preferredHeight();

    // metrics of the label's own font at its size (no fallback): missing characters are 0 wide
    float GetTextWidth(std::string_view utf8) const;
    float CharacterAdvance(char32_t character, int size) const;
    bool FontHasCharacter(char32_t character) const;

    // The glyph quads of the last layout, rasterised for a canvas of pixelsPerUnit screen pixels
    // per unit, with the colour tags' colours; rebuilt only when the layout or the scale changed.
    const std::vector<LabelQuad>& mesh(float pixelsPerUnit);
    // Lays out and rebuilds the mesh now, at the scale it was last built for.
    void ForceMeshUpdate();

private:
    struct Result {
        std::vector<LabelLine> lines;
        std::vector<LabelGlyph> glyphs;
        float width = 0.0f;
        float height = 0.0f;
        int fontSize = 0;
    };

    void MarkDirty() { dirty_ = true; }
    bool Relayout();
    void LayoutAt(int size, float width, bool wrap, Result& out) const;
    void Collect(int size, std::vector<LabelGlyph>& out) const;
    void BreakLines(float width, bool wrap, Result& out) const;
    void ApplyOverflow(Result& out, float height) const;
    void BuildMesh(float pixelsPerUnit);

    std::string text_;
    std::string font_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestMin_ = 10;
    int bestMax_ = 40;

    Result layout_;
    bool dirty_ = true;
    Vector2 laidOutRect_{-1.0f, -1.0f};
    std::vector<LabelQuad> mesh_;
    bool meshDirty_ = true;
    float meshScale_ = 1.0f;
};

}  // namespace engine
