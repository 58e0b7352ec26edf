#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

constexpr std::string_view kFallbacks[] = {"DejaVu Sans", "Noto Sans CJK KR", "Loma"};

struct Opened {
    std::string family;
    int size = 0;
};

// what each open font was opened as; fonts live for the process, so the pointers stay valid
std::unordered_map<FontLibrary::Font*, Opened>& OpenedFonts() {
    static std::unordered_map<FontLibrary::Font*, Opened> opened;
    return opened;
}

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

}  // namespace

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
    static std::unordered_map<Key, Font*, KeyHash> fonts;
    // a one-entry cache: labels ask for the same font many times in a row
    static const Key* last = nullptr;
    static Font* lastFont = nullptr;
    if (last && last->size == pixelSize && last->family == family) return lastFont;
    Key key{std::string(family.empty() ? kFallbacks[0] : family), pixelSize};
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        Font* font = nullptr;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Once(LogLevel::Error, "FontLibrary.init", std::string("FontLibrary: SDL_ttf does not start: ") + TTF_GetError());
        } else {
            int index = 0;
            const std::string& path = PathFor(key.family, &index);
            if (!path.empty()) font = TTF_OpenFontIndex(path.c_str(), pixelSize, index);
            if (!font && !path.empty()) {
                Log::Once(LogLevel::Error, "FontLibrary.open." + path, "FontLibrary: cannot open '" + path + "': " + TTF_GetError());
            }
            if (font && key.family == "Loma") TTF_SetFontScriptName(font, "Thai");
            if (font) OpenedFonts()[font] = Opened{key.family, pixelSize};
        }
        it = fonts.emplace(key, font).first;
    }
    last = &it->first;
    lastFont = it->second;
    return it->second;
}

std::span<const std::string_view> FontLibrary::FallbackFamilies() { return kFallbacks; }

FontLibrary::Font* FontLibrary::FontFor(std::string_view family, int pixelSize, char32_t character) {
    Font* own = Open(family, pixelSize);
    if (HasCharacter(own, character) || character < 0x20) return own;
    for (std::string_view fallback : kFallbacks) {
        Font* font = Open(fallback, pixelSize);
        if (HasCharacter(font, character)) return font;
    }
    return own;
}

bool FontLibrary::HasCharacter(Font* font, char32_t character) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

float FontLibrary::Advance(Font* font, char32_t character) {
    if (!HasCharacter(font, character)) return 0.0f;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0.0f;
    return static_cast<float>(advance);
}

std::string_view FontLibrary::FamilyOf(Font* font) {
    const auto it = OpenedFonts().find(font);
    return it == OpenedFonts().end() ? std::string_view() : std::string_view(it->second.family);
}

int FontLibrary::SizeOf(Font* font) {
    const auto it = OpenedFonts().find(font);
    return it == OpenedFonts().end() ? 0 : it->second.size;
}

float FontLibrary::LineHeight(Font* font) { return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f; }

}  // namespace engine
