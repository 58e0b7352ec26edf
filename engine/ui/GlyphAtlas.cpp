#include "engine/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // empty pixels around each glyph, so bilinear sampling keeps to its own

struct Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    std::unordered_map<unsigned, GlyphAtlas::Glyph> glyphs;  // by glyph index
};

struct Page {
    std::unique_ptr<Texture2D> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool changed = false;
};

// Never destroyed: the pages outlive every label, and the faces every font of FontLibrary.
struct State {
    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::unordered_map<FontLibrary::Font*, Face> faces;
    std::vector<Page> pages;
    hb_buffer_t* buffer = nullptr;
    int glyphCount = 0;
};

State& Atlas() {
    static State* state = new State;
    return *state;
}

Face* FaceOf(FontLibrary::Font* font) {
    State& s = Atlas();
    if (auto it = s.faces.find(font); it != s.faces.end()) return it->second.face ? &it->second : nullptr;
    Face& entry = s.faces[font];
    if (!s.library && !s.libraryFailed && FT_Init_FreeType(&s.library) != 0) {
        s.libraryFailed = true;
        Log::Once(LogLevel::Error, "GlyphAtlas.freetype", "GlyphAtlas: FreeType does not start; labels draw nothing");
    }
    if (!s.library) return nullptr;
    const std::string family(FontLibrary::FamilyOf(font));
    const int size = FontLibrary::SizeOf(font);
    int index = 0;
    const std::string& path = FontLibrary::PathFor(family, &index);
    if (path.empty() || size <= 0 || FT_New_Face(s.library, path.c_str(), index, &entry.face) != 0) {
        entry.face = nullptr;
        Log::Once(LogLevel::Error, "GlyphAtlas.face." + family, "GlyphAtlas: cannot open the face of '" + family + "' at '" + path + "'");
        return nullptr;
    }
    // the size SDL_ttf sets for the same font, so the shaped advances agree with its metrics
    FT_Set_Char_Size(entry.face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0);
    entry.font = hb_ft_font_create_referenced(entry.face);
    hb_ft_font_set_load_flags(entry.font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    return &entry;
}

// A place of w x h pixels (padding included) on a page, opening a page when the last is full.
Page& PlaceFor(int w, int h, int& x, int& y) {
    State& s = Atlas();
    if (w > GlyphAtlas::kPageSize || h > GlyphAtlas::kPageSize) {
        // A page of its own, put before the shelf page that small glyphs go on filling.
        Page& own = *s.pages.emplace(s.pages.empty() ? s.pages.end() : s.pages.end() - 1);
        own.texture = std::make_unique<Texture2D>(w, h);
        own.texture->SetName("glyphs");
        own.texture->Fill(Color32(255, 255, 255, 0));
        own.shelfY = h;  // full, should it ever be the last page
        x = y = 0;
        return own;
    }
    auto fits = [&](Page& page) {
        if (page.shelfX + w > page.texture->width()) {
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        return page.shelfY + h <= page.texture->height() && page.shelfX + w <= page.texture->width();
    };
    if (s.pages.empty() || !fits(s.pages.back())) {
        Page& page = s.pages.emplace_back();
        page.texture = std::make_unique<Texture2D>(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize);
        page.texture->SetName("glyphs");
        page.texture->Fill(Color32(255, 255, 255, 0));
    }
    Page& page = s.pages.back();
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return page;
}

const GlyphAtlas::Glyph& Rasterise(Face& face, unsigned index) {
    if (auto it = face.glyphs.find(index); it != face.glyphs.end()) return it->second;
    GlyphAtlas::Glyph& glyph = face.glyphs[index];
    ++Atlas().glyphCount;
    if (FT_Load_Glyph(face.face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0 ||
        FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = face.face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    if (w <= 0 || h <= 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    int x = 0, y = 0;
    Page& page = PlaceFor(w + 2 * kPadding, h + 2 * kPadding, x, y);
    x += kPadding;
    y += kPadding;
    Texture2D& texture = *page.texture;
    std::vector<Color32>& pixels = texture.mutableRowsTopDown();
    const int pageWidth = texture.width();
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        Color32* dst = pixels.data() + static_cast<std::ptrdiff_t>(y + row) * pageWidth + x;
        for (int col = 0; col < w; ++col) dst[col] = Color32(255, 255, 255, src[col]);
    }
    page.changed = true;
    const float pw = static_cast<float>(pageWidth), ph = static_cast<float>(texture.height());
    glyph.page = &texture;
    glyph.uv = Rect(static_cast<float>(x) / pw, 1.0f - static_cast<float>(y + h) / ph, static_cast<float>(w) / pw,
                    static_cast<float>(h) / ph);
    glyph.left = face.face->glyph->bitmap_left;
    glyph.top = face.face->glyph->bitmap_top;
    glyph.width = w;
    glyph.height = h;
    return glyph;
}

}  // namespace

void GlyphAtlas::Shape(FontLibrary::Font* font, std::string_view utf8, std::vector<Placed>& out) {
    out.clear();
    if (!font || utf8.empty()) return;
    Face* face = FaceOf(font);
    if (!face) return;
    State& s = Atlas();
    if (!s.buffer) s.buffer = hb_buffer_create();
    hb_buffer_clear_contents(s.buffer);
    hb_buffer_add_utf8(s.buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(s.buffer);
    hb_shape(face->font, s.buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(s.buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(s.buffer, nullptr);
    out.reserve(count);
    float pen = 0.0f, clusterPen = 0.0f;
    int cluster = -1;
    for (unsigned i = 0; i < count; ++i) {
        const int c = static_cast<int>(infos[i].cluster);
        if (c != cluster) {
            cluster = c;
            clusterPen = pen;
        }
        Placed placed;
        placed.glyph = &Rasterise(*face, infos[i].codepoint);
        placed.cluster = c;
        placed.x = pen - clusterPen + static_cast<float>(positions[i].x_offset) / 64.0f;
        placed.y = static_cast<float>(positions[i].y_offset) / 64.0f;
        placed.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        pen += placed.advance;
        out.push_back(placed);
    }
    for (Page& page : s.pages) {
        if (!page.changed) continue;
        page.texture->Apply();
        page.changed = false;
    }
}

int GlyphAtlas::pageCount() { return static_cast<int>(Atlas().pages.size()); }

int GlyphAtlas::glyphCount() { return Atlas().glyphCount; }

}  // namespace engine
