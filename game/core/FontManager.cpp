#include "core/FontManager.h"

#include <memory>

#include "core/STRING.h"

namespace {

std::unique_ptr<FontManager> sInstance;

}  // namespace

const std::string& FontManager::CurFont() {
    return Inst()->GetCurFont();
}

const std::string& FontManager::GetCurFont() const {
    switch (STRING::CurrentLanguage()) {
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
    if (!sInstance) {
        sInstance = std::make_unique<FontManager>();
    }
    return sInstance.get();
}

bool FontManager::IsValid() {
    return sInstance != nullptr;
}

void FontManager::Clear() {
    sInstance.reset();
}
