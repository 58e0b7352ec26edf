/*
 * Turns a family name into a font file through fontconfig, opens that file with SDL_ttf, and
 * answers metric queries per pixel size. A request passes through three caches that live as long
 * as the process: the fontconfig match by name, the open file by family, and the Font by family
 * and size. All sizes of a family share one TTF_Font, whose current size changes as queries come,
 * so size-dependent measurements must go through SizeTo first. Failed lookups and opens are cached
 * as well and not tried again.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct Found {
    std::string path;
    int index = 0;
    bool installed = false;  // the match is of the family asked for, not a stand-in
};

// The match names the pattern's family among its own (a font may carry several names).
bool OfFamily(FcPattern* pattern, FcPattern* match) {
    FcChar8* asked = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &asked) != FcResultMatch || !asked) return false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (name && FcStrCmpIgnoreCase(asked, name) == 0) return true;
    }
    return false;
}

// Order matters: FontFor takes the first family here that has the character, and Open uses the
// first one when given an empty family name.
constexpr std::string_view kFallbacks[] = {"DejaVu Sans", "Noto Sans CJK KR", "Loma"};

// One open font of a family's file, at the size the last query needed.
struct Family {
    TTF_Font* font = nullptr;
    int size = 0;
};

// The reference stays valid for the process: entries are not erased, and an unordered_map does not
// move its elements when it rehashes. PathFor relies on this to return the path by reference.
const Found& Lookup(std::string_view family) {
    static std::unordered_map<std::string, Found> found;
    std::string key(family);
    if (auto it = found.find(key); it != found.end()) return it->second;
    Found result;
    if (FcInit()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(key.c_str()));
        FcPattern* asked = FcPatternDuplicate(pattern);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult ignored;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &ignored)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                result.path = reinterpret_cast<const char*>(file);
            }
            // A match without an index leaves the 0 set by default, the first face of the file.
            FcPatternGetInteger(match, FC_INDEX, 0, &result.index);
            result.installed = OfFamily(asked, match);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(asked);
        FcPatternDestroy(pattern);
    }
    if (result.path.empty()) {
        Log::Once(LogLevel::Error, "FontLibrary.find." + key, "FontLibrary: no font found for '" + key + "'");
    } else if (!result.installed) {
        Log::Once(LogLevel::Warning, "FontLibrary.standIn." + key,
                  "FontLibrary: no font of '" + key + "' is installed; drawing with " + result.path);
    }
    return found.emplace(std::move(key), std::move(result)).first->second;
}

// nullptr when the family's font cannot be opened; opened at the first size asked of it
Family* FamilyNamed(const std::string& name, int pixelSize) {
    static std::unordered_map<std::string, std::unique_ptr<Family>> families;
    if (auto it = families.find(name); it != families.end()) return it->second.get();
    std::unique_ptr<Family> family;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Once(LogLevel::Error, "FontLibrary.init", std::string("FontLibrary: SDL_ttf does not start: ") + TTF_GetError());
    } else {
        int index = 0;
        const std::string& path = FontLibrary::PathFor(name, &index);
        TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), pixelSize, index);
        if (!font && !path.empty()) {
            Log::Once(LogLevel::Error, "FontLibrary.open." + path, "FontLibrary: cannot open '" + path + "': " + TTF_GetError());
        }
        if (font) {
            // Sets the script SDL_ttf shapes this font's text with; it stays set through later
            // size changes.
            if (name == "Loma") TTF_SetFontScriptName(font, "Thai");
            family = std::make_unique<Family>(Family{font, pixelSize});
        }
    }
    // A null family is stored too, so a file that failed to open is not opened again for another
    // size.
    return families.emplace(name, std::move(family)).first->second.get();
}

// SDL_ttf drops its glyph cache on each change of size, so queries go through the Font's own
// memory of its metrics and come here only for what it has not measured yet.
bool SizeTo(Family& family, int pixelSize) {
    if (family.size == pixelSize) return true;
    if (TTF_SetFontSize(family.font, pixelSize) != 0) {
        Log::Once(LogLevel::Error, "FontLibrary.size." + std::to_string(pixelSize),
                  "FontLibrary: cannot size a font to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        // The font's real size is unknown after a failure. 0 equals no size Open lets through, so
        // the next query sets the size again instead of returning early.
        family.size = 0;
        return false;
    }
    family.size = pixelSize;
    return true;
}

}  // namespace

struct FontLibrary::Font {
    std::string family;
    int size = 0;
    // Shared with the family's other sizes and not owned; it may currently stand at a size other
    // than this Font's.
    Family* file = nullptr;
    float ascent = 0.0f;
    float lineSkip = 0.0f;
    std::unordered_map<char32_t, float> advances;  // those asked so far
};

const std::string& FontLibrary::PathFor(std::string_view family, int* faceIndex) {
    const Found& found = Lookup(family);
    if (faceIndex) *faceIndex = found.index;
    return found.path;
}

bool FontLibrary::IsInstalled(std::string_view family) { return Lookup(family).installed; }

FontLibrary::Font* FontLibrary::Open(std::string_view family, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    struct Key {
        std::string family;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return std::hash<std::string>()(k.family) ^ (std::size_t(k.size) * 0x9e3779b9u); }
    };
    // Holds nullptr for a family and size that failed, so repeated requests return none without
    // another attempt.
    static std::unordered_map<Key, std::unique_ptr<Font>, KeyHash> fonts;
    // a one-entry cache: labels ask for the same font many times in a row
    static const Key* last = nullptr;
    static Font* lastFont = nullptr;
    if (last && last->size == pixelSize && last->family == family) return lastFont;
    Key key{std::string(family.empty() ? kFallbacks[0] : family), pixelSize};
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        std::unique_ptr<Font> font;
        Family* file = FamilyNamed(key.family, pixelSize);
        // The file must be at this size before the ascent and line skip are read. Opening "Loma"
        // at 20 and then 32 gives two Fonts over one TTF_Font, left at 32; a new advance for the
        // first Font sets it back to 20.
        if (file && SizeTo(*file, pixelSize)) {
            font = std::make_unique<Font>();
            font->family = key.family;
            font->size = pixelSize;
            font->file = file;
            font->ascent = static_cast<float>(TTF_FontAscent(file->font));
            font->lineSkip = static_cast<float>(TTF_FontLineSkip(file->font));
        }
        it = fonts.emplace(key, std::move(font)).first;
    }
    // Points at the key inside the map, which stays in place when later fonts are added.
    last = &it->first;
    lastFont = it->second.get();
    return lastFont;
}

std::span<const std::string_view> FontLibrary::FallbackFamilies() { return kFallbacks; }

FontLibrary::Font* FontLibrary::FontFor(std::string_view family, int pixelSize, char32_t character) {
    Font* own = Open(family, pixelSize);
    // Control characters (below 0x20) stay with the label's own font instead of searching the
    // fallbacks. When that font did not open, HasCharacter is false and other characters go on to
    // the fallbacks.
    if (HasCharacter(own, character) || character < 0x20) return own;
    for (std::string_view fallback : kFallbacks) {
        Font* font = Open(fallback, pixelSize);
        if (HasCharacter(font, character)) return font;
    }
    // No fallback has the character either, so the caller gets the label's own font, which may be
    // nullptr.
    return own;
}

bool FontLibrary::HasCharacter(Font* font, char32_t character) {
    // Needs no SizeTo: which characters a face covers does not depend on its pixel size.
    return font && TTF_GlyphIsProvided32(font->file->font, static_cast<Uint32>(character)) != 0;
}

float FontLibrary::Advance(Font* font, char32_t character) {
    if (!font) return 0.0f;
    // The 0 goes in before measuring, so a character that is missing or fails to measure is
    // remembered as 0 and not asked again.
    const auto [it, added] = font->advances.try_emplace(character, 0.0f);
    if (!added) return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    // Coverage is checked first so that a missing character does not cost a size change, which
    // would drop the glyph cache.
    if (HasCharacter(font, character) && SizeTo(*font->file, font->size) &&
        TTF_GlyphMetrics32(font->file->font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        it->second = static_cast<float>(advance);
    }
    return it->second;
}

// The view points into the Font's own string, which lasts because Open's map keeps its Fonts.
std::string_view FontLibrary::FamilyOf(Font* font) { return font ? std::string_view(font->family) : std::string_view(); }

int FontLibrary::SizeOf(Font* font) { return font ? font->size : 0; }

float FontLibrary::LineHeight(Font* font) { return font ? font->lineSkip : 0.0f; }

float FontLibrary::Ascent(Font* font) { return font ? font->ascent : 0.0f; }

}  // namespace engine
