/*
 * Maps the device's language to one the game supports, and maps the chosen language to its display
 * name. Both switches fall back to English, so neither has an unanswered value.
 */
#include "profile/UserOption.h"

#include "core/STRING.h"
#include "engine/runtime/Application.h"

namespace {

eLanguage FromSystem(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        // Chinese reported without a script counts as Traditional; only ChineseSimplified leads to
        // CHS.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional: return eLanguage::CHT;
        case SystemLanguage::ChineseSimplified: return eLanguage::CHS;
        case SystemLanguage::French: return eLanguage::FRC;
        case SystemLanguage::German: return eLanguage::DEU;
        case SystemLanguage::Indonesian: return eLanguage::IDN;
        case SystemLanguage::Japanese: return eLanguage::JPN;
        case SystemLanguage::Korean: return eLanguage::KOR;
        case SystemLanguage::Portuguese: return eLanguage::PRT;
        case SystemLanguage::Russian: return eLanguage::RUS;
        case SystemLanguage::Spanish: return eLanguage::ESP;
        case SystemLanguage::Thai: return eLanguage::THA;
        default: return eLanguage::ENG;
    }
}

}  // namespace

// Overwrites Language whatever it held, so a call on a loaded record would discard the player's
// own choice.
void UserOption::Awake() { Language = FromSystem(engine::Application::GetSystemLanguage()); }

// The name is looked up on each call and not kept, so it follows a change of Language at once.
std::string UserOption::CurLanguageString() const {
    switch (Language) {
        case eLanguage::KOR: return STRING::Get("txt_kor");
        case eLanguage::JPN: return STRING::Get("txt_jpn");
        case eLanguage::CHT: return STRING::Get("txt_cht");
        case eLanguage::CHS: return STRING::Get("txt_chs");
        case eLanguage::IDN: return STRING::Get("txt_idn");
        case eLanguage::FRC: return STRING::Get("txt_frc");
        case eLanguage::DEU: return STRING::Get("txt_deu");
        case eLanguage::RUS: return STRING::Get("txt_rus");
        case eLanguage::THA: return STRING::Get("txt_tha");
        case eLanguage::ESP: return STRING::Get("txt_esp");
        case eLanguage::PRT: return STRING::Get("txt_prt");
        // ENG has no case of its own; a stored number outside the enum also lands here.
        default: return STRING::Get("txt_eng");
    }
}
