/*
 * Rasterises text through SDL_ttf and copies the result into a Texture2D. Render picks a font from
 * the process-wide cache in FontFor, draws the text in white, converts it to the byte order of
 * Color32, and resizes the target to fit. The target is left untouched if a step before the resize
 * fails.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {

TTF_Font* FontFor(const std::string& path, int size) {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    auto key = std::make_pair(path, size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Once(LogLevel::Error, "TextRaster.init", std::string("TextRaster: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Log::Once(LogLevel::Error, "TextRaster.font." + path,
                  "TextRaster: cannot open the font '" + path + "': " + TTF_GetError());
    }
    // A font that failed to open is stored as null too, so the file is not tried again for that
    // size; a failed SDL_ttf start is not stored and is retried.
    fonts[key] = font;
    return font;
}

}  // namespace

const std::string& TextRaster::DefaultFontPath() { return FontLibrary::PathFor(kDefaultFamily); }

bool TextRaster::Render(std::string_view fontPath, int pixelSize, std::string_view utf8, Texture2D& out) {
    if (utf8.empty()) return false;
    TTF_Font* font = FontFor(fontPath.empty() ? DefaultFontPath() : std::string(fontPath), std::max(pixelSize, 1));
    if (!font) return false;
    // The string copy supplies the terminating zero SDL_ttf needs, which a string_view does not
    // promise.
    std::string text(utf8);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return false;
    bool ok = out.Resize(rgba->w, rgba->h);
    if (ok) {
        auto& rows = out.mutableRowsTopDown();
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // SDL may pad its rows, so the source steps by pitch (bytes, hence the division by 4)
            // while the target rows are packed.
            const auto* src = static_cast<const Color32*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * (rgba->pitch / 4);
            std::copy_n(src, rgba->w, rows.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
        }
        SDL_UnlockSurface(rgba);
        out.Apply();
    }
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace engine
