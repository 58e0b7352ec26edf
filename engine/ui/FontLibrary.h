#pragma once
// FontLibrary: the fonts UI labels draw with, found by family name through fontconfig. Each
// family's file is opened once with SDL_ttf and sized to whichever pixel size a query needs;
// a Font is the family at one pixel size, a handle kept for the process (one pointer per
// family and size), with its line metrics and the advances asked of it remembered, so a
// label laid out at many sizes costs a few bytes a size instead of a face a size. A family
// fontconfig cannot find falls back to its best match, and a font that cannot be opened is
// logged once and reads as none. Main thread only.
//
// Fallback: a character the label's own font lacks is drawn with the first of
// FallbackFamilies() that has it (Latin and Cyrillic, then CJK, then Thai).

#include <span>
#include <string>
#include <string_view>

namespace engine {

class FontLibrary {
public:
    struct Font;

    // The file fontconfig matches to the family (empty when none), and the face index in it.
    // The family may carry a fontconfig style, as in "DejaVu Sans Condensed:bold".
    static const std::string& PathFor(std::string_view family, int* faceIndex = nullptr);
    // A font of the family is installed: PathFor gives it, not a stand-in of another family
    // (which is logged once when looked up).
    static bool IsInstalled(std::string_view family);
    // nullptr when the family's font cannot be opened or the size is not positive.
    static Font* Open(std::string_view family, int pixelSize);
    static std::span<const std::string_view> FallbackFamilies();
    // The font of the family, or of the first fallback, that has the character.
    static Font* FontFor(std::string_view family, int pixelSize, char32_t character);
    static bool HasCharacter(Font* font, char32_t character);
    // The advance width in pixels, 0 for a character the font lacks.
    static float Advance(Font* font, char32_t character);
    static float LineHeight(Font* font);
    // pixels from the top of a line to its baseline, 0 for none
    static float Ascent(Font* font);
    // The family and pixel size a font was opened with (empty and 0 for none), and the same
    // family at another size.
    static std::string_view FamilyOf(Font* font);
    static int SizeOf(Font* font);
    static Font* Resized(Font* font, int pixelSize) { return font ? Open(FamilyOf(font), pixelSize) : nullptr; }
};

}  // namespace engine
