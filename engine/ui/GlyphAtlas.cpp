#include "engine/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // empty pixels around each glyph, so bilinear sampling keeps to its own

// One pixel size of a face: FreeType's scaled (and hinted) state for it, and its glyphs.
struct Sized {
    FT_Size size = nullptr;
    std::unordered_map<unsigned, GlyphAtlas::Glyph> glyphs;  // by glyph index
};

// One face of a font file, opened once and shared by every size drawn from it.
struct Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    FT_Size active = nullptr;  // the size the face and the HarfBuzz font are at
    std::unordered_map<int, Sized> sizes;
};

struct Page {
    std::unique_ptr<Texture2D> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool changed = false;
};

struct Drawn {
    Face* face = nullptr;  // nullptr when the face or the size does not open
    Sized* sized = nullptr;
};

// Never destroyed: the pages outlive every label, and the faces every font of FontLibrary.
struct State {
    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::unordered_map<std::string, Face> faces;  // by file and face index
    std::unordered_map<FontLibrary::Font*, Drawn> fonts;
    std::vector<Page> pages;
    hb_buffer_t* buffer = nullptr;
    int glyphCount = 0;
};

State& Atlas() {
    static State* state = [] {
        // the pages and glyphs go between tests; the faces, open files only, stay
        Runtime::AddResetHook([] {
            State& s = Atlas();
            for (auto& [key, face] : s.faces) {
                for (auto& [size, sized] : face.sizes) sized.glyphs.clear();
            }
            s.pages.clear();
            s.glyphCount = 0;
        });
        return new State;
    }();
    return *state;
}

Face* OpenFace(const std::string& family, const std::string& path, int index) {
    State& s = Atlas();
    auto [it, added] = s.faces.try_emplace(path + '#' + std::to_string(index));
    Face& entry = it->second;
    if (!added) return entry.face ? &entry : nullptr;
    if (!s.library && !s.libraryFailed && FT_Init_FreeType(&s.library) != 0) {
        s.libraryFailed = true;
        Log::Once(LogLevel::Error, "GlyphAtlas.freetype", "GlyphAtlas: FreeType does not start; labels draw nothing");
    }
    if (!s.library) return nullptr;
    if (path.empty() || FT_New_Face(s.library, path.c_str(), index, &entry.face) != 0) {
        entry.face = nullptr;
        Log::Once(LogLevel::Error, "GlyphAtlas.face." + family, "GlyphAtlas: cannot open the face of '" + family + "' at '" + path + "'");
        return nullptr;
    }
    // the face's file is mapped, so HarfBuzz reads its tables in place
    entry.font = hb_ft_font_create_referenced(entry.face);
    hb_ft_font_set_load_flags(entry.font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    return &entry;
}

// Puts the face at the size, for FreeType's glyph loads and HarfBuzz's shaping alike.
void Activate(Face& face, Sized& sized) {
    if (face.active == sized.size) return;
    FT_Activate_Size(sized.size);
    hb_ft_font_changed(face.font);
    face.active = sized.size;
}

Drawn DrawnOf(FontLibrary::Font* font) {
    State& s = Atlas();
    if (auto it = s.fonts.find(font); it != s.fonts.end()) return it->second;
    Drawn& drawn = s.fonts[font];
    const std::string family(FontLibrary::FamilyOf(font));
    const int size = FontLibrary::SizeOf(font);
    int index = 0;
    const std::string& path = FontLibrary::PathFor(family, &index);
    Face* face = size > 0 ? OpenFace(family, path, index) : nullptr;
    if (!face) return drawn;
    auto [it, added] = face->sizes.try_emplace(size);
    Sized& sized = it->second;
    if (added) {
        if (FT_New_Size(face->face, &sized.size) != 0) {
            sized.size = nullptr;
        } else {
            FT_Activate_Size(sized.size);
            face->active = nullptr;
            // the size SDL_ttf sets for the same font, so the shaped advances agree with its metrics
            FT_Set_Char_Size(face->face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0);
        }
    }
    if (!sized.size) {
        Log::Once(LogLevel::Error, "GlyphAtlas.size." + family, "GlyphAtlas: cannot size the face of '" + family + "'");
        return drawn;
    }
    drawn = Drawn{face, &sized};
    return drawn;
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

// The face is at the glyph's size (Activate).
const GlyphAtlas::Glyph& Rasterise(FT_Face face, Sized& sized, unsigned index) {
    if (auto it = sized.glyphs.find(index); it != sized.glyphs.end()) return it->second;
    GlyphAtlas::Glyph& glyph = sized.glyphs[index];
    ++Atlas().glyphCount;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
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
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    glyph.width = w;
    glyph.height = h;
    return glyph;
}

}  // namespace

void GlyphAtlas::Shape(FontLibrary::Font* font, std::string_view utf8, std::vector<Placed>& out) {
    out.clear();
    if (!font || utf8.empty()) return;
    const Drawn drawn = DrawnOf(font);
    if (!drawn.face) return;
    Activate(*drawn.face, *drawn.sized);
    State& s = Atlas();
    if (!s.buffer) s.buffer = hb_buffer_create();
    hb_buffer_clear_contents(s.buffer);
    hb_buffer_add_utf8(s.buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(s.buffer);
    hb_shape(drawn.face->font, s.buffer, nullptr, 0);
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
        placed.glyph = &Rasterise(drawn.face->face, *drawn.sized, infos[i].codepoint);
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
