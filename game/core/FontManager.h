#pragma once
// The persistent holder of one font per script family. A font is named by its family;
// the windows set the fonts of their own labels, and this holder answers which family
// the current language is shown in.

#include <string>

class FontManager {
public:
    // --- fonts (set on the holder's template) ---
    std::string Font_Def = "DejaVu Sans";       // every language without a font of its own
    std::string Font_Kor = "Noto Sans CJK KR";  // Korean and English
    std::string Font_Chs = "Noto Sans CJK SC";
    std::string Font_Cht = "Noto Sans CJK TC";
    std::string Font_Jpn = "Noto Sans CJK JP";
    std::string Font_Tha = "Loma";

    // The font of the current language, read from the persistent instance.
    static const std::string& CurFont();
    const std::string& GetCurFont() const;

    // --- persistent instance ---
    static FontManager* Inst();
    static bool IsValid();
    static void Clear();
};
