#pragma once
// GlyphAtlas: the glyph bitmaps UI labels draw from, rasterised once per font, pixel size and
// glyph and packed into shared texture pages, so every label of a screen draws from the same
// few textures and a changed text only rasterises glyphs never drawn before.
//
// Runs are shaped with HarfBuzz on the font's own face (the file and size FontLibrary opened
// it with), so marks sit where the font puts them (Thai vowels and tones above and below their
// consonant) and ligatures and contextual forms apply. A glyph belongs to a cluster: the bytes
// of the run it was made from, marks joined to their base.
//
// Pages are kPageSize square (a glyph larger than that gets a page of its own), white with
// the coverage as alpha, and kept for the process. Main thread only.

#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

class Texture2D;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;

    struct Glyph {
        const Texture2D* page = nullptr;  // nullptr for a glyph without pixels (a blank)
        Rect uv;                          // on the page, v up
        int left = 0;                     // the bitmap's left edge right of the pen
        int top = 0;                      // the bitmap's top row above the baseline
        int width = 0;
        int height = 0;
    };

    struct Placed {
        const Glyph* glyph = nullptr;
        int cluster = 0;      // byte offset in the run of the cluster's first character
        float x = 0.0f;       // pixels right of the pen position where the cluster starts
        float y = 0.0f;       // pixels above the baseline
        float advance = 0.0f;
    };

    // Shapes the UTF-8 run with the font and gives its glyphs in visual order, rasterising
    // those not cached yet. Nothing for no font or an empty run; a face that does not open is
    // logged once and gives nothing.
    static void Shape(FontLibrary::Font* font, std::string_view utf8, std::vector<Placed>& out);

    // pages made so far, and glyphs rasterised so far (for tests and benchmarks)
    static int pageCount();
    static int glyphCount();
};

}  // namespace engine
