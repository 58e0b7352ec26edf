#pragma once
// The persistent holder of one font per script family. A font is named by its family;
// the windows set the fonts of their own labels, and this holder answers which family
// the current language is shown in.

#include <string>

#include "core/DontDestroy.h"

class FontManager final : public DontDestroy<FontManager> {
public:
    // --- fonts (set on the template "Prefab/FontManager") ---
    std::string Font_Def;  // every language without a font of its own
    std::string Font_Kor;  // Korean and English
    std::string Font_Chs;
    std::string Font_Cht;
    std::string Font_Jpn;
    std::string Font_Tha;

    // The font of the current language, read from the persistent instance.
    static const std::string& CurFont();
    const std::string& GetCurFont() const;
    // The font a language (an eLanguage value) is shown in.
    const std::string& FontOf(int language) const;

    // The holder, made from its template when there is none; the template is registered on
    // first need.
    static FontManager* Inst();
    static void RegisterTemplate();
};
