/*
 * Turns a label's text into lines of positioned glyphs and those into textured quads. Setters that
 * affect the layout mark it dirty; Relayout, called by the layout getters and the drawing methods,
 * redoes it when needed. There Collect strips the tags and picks fonts, BreakLines places the
 * glyphs in lines, and ApplyOverflow drops what does not fit. BuildMesh then shapes the stored
 * glyphs in runs of one font at screen resolution, so it needs a current layout. The static
 * scratch buffers are shared by all labels, which rules out concurrent use.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/LineBreaking.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using LineBreaking::IsBlank;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes exactly 6 or 8 hex digits and writes out only on success, so Collect can go on to try
// other tags. With 6 digits alpha stays 255: ff8000 gives 255, 128, 0, 255.
bool ParseColor(std::string_view tag, Color32& out) {
    if (tag.size() != 6 && tag.size() != 8) return false;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < tag.size(); i += 2) {
        const int hi = HexValue(tag[i]), lo = HexValue(tag[i + 1]);
        if (hi < 0 || lo < 0) return false;
        parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Color32(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    MarkDirty();
}

void Label::SetFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    MarkDirty();
}

void Label::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkDirty();
}

void Label::SetLineSpacing(float value) {
    // NaN differs even from itself, so the equality test alone would let it in and it would spoil
    // the top of the lines that follow.
    if (value == lineSpacing_ || std::isnan(value)) return;
    lineSpacing_ = value;
    MarkDirty();
}

void Label::SetWrap(bool value) {
    if (value == wrap_) return;
    wrap_ = value;
    MarkDirty();
}

void Label::SetVerticalOverflow(VerticalOverflow value) {
    if (value == verticalOverflow_) return;
    verticalOverflow_ = value;
    MarkDirty();
}

void Label::SetRichText(bool value) {
    if (value == richText_) return;
    richText_ = value;
    MarkDirty();
}

void Label::SetBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    // Reversed bounds are swapped, so the downward search in Relayout tries at least one size.
    bestMin_ = std::min(minSize, maxSize);
    bestMax_ = std::max(minSize, maxSize);
    MarkDirty();
}

// ---- layout

const std::vector<LabelLine>& Label::lines() {
    Relayout();
    return layout_.lines;
}

const std::vector<LabelGlyph>& Label::glyphs() {
    Relayout();
    return layout_.glyphs;
}

Vector2 Label::textSize() {
    Relayout();
    return {layout_.width, layout_.height};
}

int Label::laidOutFontSize() {
    Relayout();
    return layout_.fontSize;
}

// Works in a scratch result, leaving layout_ and the dirty flag alone. Line feeds still break, so
// this is the width of the widest line, at fontSize_ even with best fit on.
float Label::preferredWidth() {
    static Result scratch;
    LayoutAt(fontSize_, 0.0f, false, scratch);
    return scratch.width;
}

float Label::preferredHeight() {
    static Result scratch;
    const auto* rect = GetComponent<RectTransform>();
    // Without a rectangle there is no width to wrap at and only line feeds break. ApplyOverflow is
    // not run, so lines below the rectangle count too.
    LayoutAt(fontSize_, rect ? rect->rect().width : 0.0f, wrap_ && rect, scratch);
    return scratch.height;
}

// Returns whether the layout was redone. The rectangle's size is compared on each call because a
// resize does not set dirty_.
bool Label::Relayout() {
    const auto* rect = GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->rect().size() : Vector2::zero();
    if (!dirty_ && size.x == laidOutRect_.x && size.y == laidOutRect_.y) return false;
    dirty_ = false;
    laidOutRect_ = size;
    // Needed besides the return value: after lines() has triggered the layout, the next mesh()
    // gets false from Relayout but must still rebuild.
    meshDirty_ = true;
    const bool wrap = wrap_ && rect;
    // The negated comparison also catches a NaN width.
    if (fontSize_ <= 0 || (wrap && !(size.x > 0.0f))) {
        if (!text_.empty()) {
            Log::Once(LogLevel::Warning, "Label.noroom." + name(),
                      "Label '" + name() + "': font size " + std::to_string(fontSize_) + " or width " +
                          std::to_string(size.x) + " leaves no room; nothing is laid out");
        }
        layout_.lines.clear();
        layout_.glyphs.clear();
        layout_.width = layout_.height = 0.0f;
        layout_.fontSize = fontSize_;
        return true;
    }
    if (!bestFit_ || !rect) {
        LayoutAt(fontSize_, size.x, wrap, layout_);
        ApplyOverflow(layout_, rect ? size.y : 0.0f);
        return true;
    }
    // Each size gets a full layout, because line breaks change with it. Width is checked only
    // without wrapping. When no size fits, the last try, at bestMin_, stays in layout_ and
    // ApplyOverflow handles the excess.
    for (int s = bestMax_; s >= bestMin_; --s) {
        LayoutAt(s, size.x, wrap, layout_);
        if (layout_.height <= size.y && (wrap || layout_.width <= size.x)) break;
    }
    ApplyOverflow(layout_, size.y);
    return true;
}

void Label::LayoutAt(int size, float width, bool wrap, Result& out) const {
    // Set before BreakLines, which uses it for lines without a font; Collect must also come first,
    // as it makes the glyphs to break.
    out.fontSize = size;
    Collect(size, out.glyphs);
    BreakLines(width, wrap, out);
}

void Label::Collect(int size, std::vector<LabelGlyph>& out) const {
    out.clear();
    if (size <= 0) return;
    // the colours and sizes opened by tags; few, so a small stack each
    Color32 colors[16];
    int sizes[16];
    int colorDepth = 0, sizeDepth = 0;
    // Slot 0 holds the defaults and cannot be popped, so a stray closing tag does nothing. Depth
    // stops at 15, the last slot; a colour or size opened beyond it is consumed without effect.
    colors[0] = Color32(255, 255, 255, 255);
    sizes[0] = size;
    const std::string_view text = text_;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (richText_ && text[pos] == '[') {
            const std::size_t close = text.find(']', pos + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(pos + 1, close - pos - 1);
                Color32 color;
                bool known = true;
                if (tag == "-") {
                    if (colorDepth > 0) --colorDepth;
                } else if (ParseColor(tag, color)) {
                    if (colorDepth < 15) colors[++colorDepth] = color;
                } else if (tag.starts_with("size=")) {
                    int value = 0;
                    // Characters other than digits are skipped, and capping at each step prevents
                    // overflow: size=999 goes 9, 99, 400.
                    for (char c : tag.substr(5)) value = (c >= '0' && c <= '9') ? std::min(value * 10 + (c - '0'), 400) : value;
                    if (sizeDepth < 15 && value > 0) sizes[++sizeDepth] = value;
                } else if (tag == "/size") {
                    if (sizeDepth > 0) --sizeDepth;
                } else {
                    // An unknown tag is not consumed: its bracket falls through and is laid out as
                    // an ordinary character, like a bracket that is not closed.
                    known = false;
                }
                if (known) {
                    pos = close + 1;
                    continue;
                }
            }
        }
        if (static_cast<int>(out.size()) >= kMaxGlyphs) {
            Log::Once(LogLevel::Warning, "Label.long." + name(),
                      "Label '" + name() + "': text longer than " + std::to_string(kMaxGlyphs) + " characters is cut");
            break;
        }
        LabelGlyph glyph;
        // Taken before DecodeNext moves pos past the character.
        glyph.byteIndex = static_cast<int>(pos);
        glyph.character = Utf::DecodeNext(text, pos);
        glyph.color = colors[colorDepth];
        // Line ends keep an advance of 0 but carry a font, which gives an otherwise empty line its
        // height.
        if (glyph.character == U'\n' || glyph.character == U'\r') {
            glyph.font = FontLibrary::Open(font_, sizes[sizeDepth]);
        } else {
            glyph.font = FontLibrary::FontFor(font_, sizes[sizeDepth], glyph.character);
            glyph.advance = FontLibrary::Advance(glyph.font, glyph.character);
        }
        out.push_back(glyph);
    }
}

void Label::BreakLines(float width, bool wrap, Result& out) const {
    out.lines.clear();
    out.width = out.height = 0.0f;
    std::vector<LabelGlyph>& g = out.glyphs;
    const int count = static_cast<int>(g.size());
    // Records the glyphs from first up to but not including end as a line. Their x must be set
    // already, since the width is read from the last glyph that is neither blank nor a line end.
    auto close = [&](int first, int end) {
        LabelLine line;
        line.firstGlyph = first;
        line.glyphCount = end - first;
        // For the empty line after a final line feed, first equals count and there is no glyph to
        // read.
        line.firstCharIndex = first < count ? g[first].byteIndex : static_cast<int>(text_.size());
        int last = end - 1;
        while (last >= first && (IsBlank(g[last].character) || g[last].character == U'\n' || g[last].character == U'\r')) --last;
        line.width = last >= first ? g[last].x + g[last].advance : 0.0f;
        float ascent = 0.0f, height = 0.0f;
        for (int i = first; i < end; ++i) {
            if (!g[i].font) continue;
            ascent = std::max(ascent, FontLibrary::Ascent(g[i].font));
            height = std::max(height, FontLibrary::LineHeight(g[i].font));
        }
        // No glyph supplied a height, as on an empty line, so the label's own font gives one.
        if (height == 0.0f) {
            FontLibrary::Font* font = FontLibrary::Open(font_, out.fontSize);
            ascent = FontLibrary::Ascent(font);
            height = FontLibrary::LineHeight(font);
        }
        line.ascent = ascent;
        line.height = height;
        line.top = out.lines.empty() ? 0.0f : out.lines.back().top + out.lines.back().height * lineSpacing_;
        out.width = std::max(out.width, line.width);
        out.height = line.top + line.height;
        out.lines.push_back(line);
    };
    // reused: one label lays out at a time
    static std::vector<char32_t> characters;
    static std::vector<char> chances;
    characters.resize(g.size());
    for (std::size_t i = 0; i < g.size(); ++i) characters[i] = g[i].character;
    LineBreaking::Chances(characters, chances);
    int lineStart = 0;
    int breakAt = -1;  // where the next line would start when this one breaks at its last chance
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        LabelGlyph& glyph = g[i];
        if (glyph.character == U'\n') {
            glyph.x = x;
            close(lineStart, i + 1);
            lineStart = i + 1;
            x = 0.0f;
            breakAt = -1;
            continue;
        }
        if (i > lineStart && chances[static_cast<std::size_t>(i)] != 0) breakAt = i;
        // Blanks may hang over the edge, and i > lineStart leaves at least one glyph on a line
        // however narrow the rectangle is.
        if (wrap && i > lineStart && !IsBlank(glyph.character) && x + glyph.advance > width) {
            // With width 50 and advances of 10, "abc defg" overflows at e (50 + 10 > 50). If the
            // last chance was at d, the line closes after the blank with width 30, and d moves to
            // x 0 and e to 10. Without a chance the cut falls at i itself.
            const int cut = breakAt > lineStart ? breakAt : i;
            close(lineStart, cut);
            lineStart = cut;
            x = 0.0f;
            for (int k = cut; k < i; ++k) {
                g[k].x = x;
                x += g[k].advance;
            }
            // No chance remains between cut and i, because breakAt was the latest one.
            breakAt = -1;
        }
        glyph.x = x;
        x += glyph.advance;
    }
    // Empty text still gets one line, and "a" with a final line feed gets two. The test for no
    // lines must precede g.back(), which is invalid on an empty vector.
    if (lineStart < count || out.lines.empty() || g.back().character == U'\n') close(lineStart, count);
}

void Label::ApplyOverflow(Result& out, float height) const {
    if (verticalOverflow_ == VerticalOverflow::Overflow || out.lines.size() <= 1) return;
    std::size_t keep = out.lines.size();
    while (keep > 1 && out.lines[keep - 1].top + out.lines[keep - 1].height > height + 0.5f) --keep;
    if (keep == out.lines.size()) return;
    out.lines.resize(keep);
    LabelLine& last = out.lines.back();
    // Lines hold consecutive glyph ranges, so cutting after the last kept line removes just the
    // glyphs of the dropped ones.
    out.glyphs.resize(static_cast<std::size_t>(last.firstGlyph + last.glyphCount));
    if (verticalOverflow_ == VerticalOverflow::Ellipsis) {
        const auto* rect = GetComponent<RectTransform>();
        const float width = rect ? rect->rect().width : last.width;
        // Copying the last glyph gives the ellipsis its colour and byte index; character, font,
        // advance and x are replaced below.
        LabelGlyph dots = out.glyphs.empty() ? LabelGlyph{} : out.glyphs.back();
        dots.character = 0x2026;
        dots.font = FontLibrary::FontFor(font_, out.fontSize, dots.character);
        dots.advance = FontLibrary::Advance(dots.font, dots.character);
        // Drops glyphs until the last one is visible and leaves room: with width 100 and dots 12
        // wide it must end by 88. If none does, the dots stand alone at x 0.
        while (last.glyphCount > 0) {
            const LabelGlyph& end = out.glyphs[static_cast<std::size_t>(last.firstGlyph + last.glyphCount - 1)];
            if (!IsBlank(end.character) && end.character != U'\n' && end.x + end.advance + dots.advance <= width) break;
            --last.glyphCount;
            out.glyphs.pop_back();
        }
        dots.x = last.glyphCount > 0 ? out.glyphs.back().x + out.glyphs.back().advance : 0.0f;
        out.glyphs.push_back(dots);
        ++last.glyphCount;
        last.width = dots.x + dots.advance;
    }
    // A dropped line may have been the widest, and the ellipsis may have changed the last one.
    out.width = 0.0f;
    for (const LabelLine& line : out.lines) out.width = std::max(out.width, line.width);
    out.height = last.top + last.height;
}

// ---- metrics

float Label::GetTextWidth(std::string_view utf8) const {
    FontLibrary::Font* font = FontLibrary::Open(font_, fontSize_);
    float width = 0.0f;
    // DecodeNext advances pos. Tags are not parsed here, so their characters count towards the
    // width.
    for (std::size_t pos = 0; pos < utf8.size();) width += FontLibrary::Advance(font, Utf::DecodeNext(utf8, pos));
    return width;
}

float Label::CharacterAdvance(char32_t character, int size) const { return FontLibrary::Advance(FontLibrary::Open(font_, size), character); }

bool Label::FontHasCharacter(char32_t character) const {
    return FontLibrary::HasCharacter(FontLibrary::Open(font_, fontSize_), character);
}

// ---- drawing

const std::vector<LabelQuad>& Label::mesh(float pixelsPerUnit) {
    // Zero, negative and NaN scales become 1, since BuildMesh divides by the scale.
    if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = 1.0f;
    // Relayout comes first so that it runs on each call, whatever the other two tests give.
    if (Relayout() || meshDirty_ || pixelsPerUnit != meshScale_) BuildMesh(pixelsPerUnit);
    return mesh_;
}

void Label::ForceMeshUpdate() {
    Relayout();
    BuildMesh(meshScale_);
}

void Label::BuildMesh(float pixelsPerUnit) {
    // Cleared before the early return, so a label with nothing to draw is not rebuilt on each
    // call.
    meshDirty_ = false;
    meshScale_ = pixelsPerUnit;
    mesh_.clear();
    if (layout_.glyphs.empty() || layout_.width <= 0.0f) return;
    // reused: one label's mesh is built at a time
    static std::string run;
    static std::vector<int> runGlyphs;  // the layout glyph of each character of the run
    static std::vector<int> runBytes;   // where that character starts in the run
    static std::vector<GlyphAtlas::Placed> placed;
    const float scale = pixelsPerUnit, unit = 1.0f / pixelsPerUnit;
    // Relies on TextAnchor running left, centre, right within each row. Lines align within the
    // text block: in a block 100 wide, a line of 60 starts at 20 centred and at 40 on the right.
    const int column = static_cast<int>(alignment_) % 3;
    for (const LabelLine& line : layout_.lines) {
        float offset = 0.0f;
        if (column == 1) offset = (layout_.width - line.width) * 0.5f;
        if (column == 2) offset = layout_.width - line.width;
        const float baseline = std::round((line.top + line.ascent) * scale);
        const int end = line.firstGlyph + line.glyphCount;
        // Each pass takes the longest stretch in one font, because Shape works with a single font.
        // Colour does not split a run, so ligatures and marks can form across colour tags.
        for (int i = line.firstGlyph; i < end;) {
            FontLibrary::Font* font = layout_.glyphs[static_cast<std::size_t>(i)].font;
            run.clear();
            runGlyphs.clear();
            runBytes.clear();
            int j = i;
            for (; j < end; ++j) {
                const LabelGlyph& g = layout_.glyphs[static_cast<std::size_t>(j)];
                if (g.font != font) break;
                if (g.character == U'\n' || g.character == U'\r') continue;
                runGlyphs.push_back(j);
                runBytes.push_back(static_cast<int>(run.size()));
                Utf::Append(run, g.character);
            }
            i = j;
            if (run.empty() || !font) continue;
            // A font of size 24 at scale 1.5 is shaped at 36 pixels; the placed offsets are then
            // in pixels too, unlike the layout's x.
            const int size = static_cast<int>(std::lround(static_cast<float>(FontLibrary::SizeOf(font)) * scale));
            GlyphAtlas::Shape(FontLibrary::Resized(font, size), run, placed);
            for (const GlyphAtlas::Placed& p : placed) {
                if (!p.glyph->page) continue;
                // each cluster starts where the layout put its first character
                const auto at = std::upper_bound(runBytes.begin(), runBytes.end(), p.cluster) - runBytes.begin() - 1;
                // Picks the last character starting at or before the cluster's byte: with starts
                // 0, 2 and 5, cluster 2 gives index 1. Its layout glyph supplies position and
                // colour for the whole cluster.
                const LabelGlyph& g = layout_.glyphs[static_cast<std::size_t>(runGlyphs[static_cast<std::size_t>(std::max<std::ptrdiff_t>(at, 0))])];
                // Rounding before adding the integer bitmap offsets puts the quad's corner on
                // whole pixels relative to the block.
                const float x = std::round((offset + g.x) * scale + p.x) + static_cast<float>(p.glyph->left);
                const float top = baseline - std::round(p.y) - static_cast<float>(p.glyph->top);
                LabelQuad quad;
                quad.page = p.glyph->page;
                // Pixels run down here but units run up, so the bottom edge is negated: top 5 and
                // height 18 at scale 2 give y -11.5.
                quad.rect = Rect(x * unit, -(top + static_cast<float>(p.glyph->height)) * unit,
                                 static_cast<float>(p.glyph->width) * unit, static_cast<float>(p.glyph->height) * unit);
                quad.uv = p.glyph->uv;
                quad.color = g.color;
                mesh_.push_back(quad);
            }
        }
    }
}

}  // namespace engine
