#pragma once
// TextRaster: draws a line of UTF-8 text into a texture with SDL_ttf: white glyphs whose
// alpha is their coverage, so a tint colours them. Fonts are opened once per file and pixel
// size and kept for the process. Main thread only.

#include <string>
#include <string_view>

namespace engine {

class Texture2D;

class TextRaster {
public:
    // The font used when none is named: fontconfig's file for kDefaultFamily.
    static constexpr std::string_view kDefaultFamily = "DejaVu Sans";
    static const std::string& DefaultFontPath();
    // Fills out with the text at pixelSize; false (logged once per font) when the font
    // cannot be opened or the text is empty.
    static bool Render(std::string_view fontPath, int pixelSize, std::string_view utf8, Texture2D& out);
};

}  // namespace engine
