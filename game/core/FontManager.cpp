/*
 * Answers which font family text should use, following the current language on every call rather
 * than keeping a choice. The static entry point finds or makes the persistent holder, which maps
 * the language to one of the names its template filled in.
 */
#include "core/FontManager.h"

#include "core/STRING.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kTemplate = "Prefab/FontManager";

}  // namespace

const std::string& FontManager::CurFont() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no holder.
    static const std::string kNone;
    const FontManager* fonts = Inst();
    return fonts ? fonts->GetCurFont() : kNone;
}

const std::string& FontManager::GetCurFont() const { return FontOf(STRING::CurrentLanguage()); }

const std::string& FontManager::FontOf(int language) const {
    // The language arrives as a plain int, so a value outside the listed ones also gets Font_Def.
    switch (language) {
        case static_cast<int>(eLanguage::KOR):
        case static_cast<int>(eLanguage::ENG): return Font_Kor;
        case static_cast<int>(eLanguage::JPN): return Font_Jpn;
        case static_cast<int>(eLanguage::CHT): return Font_Cht;
        case static_cast<int>(eLanguage::CHS): return Font_Chs;
        case static_cast<int>(eLanguage::THA): return Font_Tha;
        default: return Font_Def;
    }
}

FontManager* FontManager::Inst() {
    // A template already registered under this name is kept, and a living instance needs none.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) {
        RegisterTemplate();
    }
    // The qualifier matters: this Inst hides the base's, and an unqualified call would recurse
    // forever.
    return DontDestroy::Inst();
}

void FontManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        auto* fonts = root.AddComponent<FontManager>();
        // the other Latin and Cyrillic languages read in the face English reads in
        fonts->Font_Def = "Noto Sans CJK KR";
        fonts->Font_Kor = "Noto Sans CJK KR";
        fonts->Font_Chs = "Noto Sans CJK SC";
        fonts->Font_Cht = "Noto Sans CJK TC";
        fonts->Font_Jpn = "Noto Sans CJK JP";
        fonts->Font_Tha = "Loma";
    });
}
