#pragma once
// UIWindowLanguage: one row per language, each in its own name and script, the one in use
// checked. A choice is saved at once and the game restarts through the start-up so every
// table and window comes back in the new language: at once on the title, after a message
// in the lobby.

#include <vector>

#include "core/eLanguage.h"
#include "engine/object/Ref.h"
#include "ui/UIItemLanguage.h"
#include "ui/UIWindow.h"

class UIWindowLanguage final : public UIWindow {
public:
    // set on the template: indexed by the eLanguage value
    std::vector<engine::Ref<UIItemLanguage>> Items;

    void OnShow() override;
    void ResetBtn();
    void SelectLanguge(eLanguage type);

    void OnKOR() { SelectLanguge(eLanguage::KOR); }
    void OnENG() { SelectLanguge(eLanguage::ENG); }
    void OnJPN() { SelectLanguge(eLanguage::JPN); }
    void OnCHT() { SelectLanguge(eLanguage::CHT); }
    void OnCHS() { SelectLanguge(eLanguage::CHS); }
    void OnIDN() { SelectLanguge(eLanguage::IDN); }
    void OnFRC() { SelectLanguge(eLanguage::FRC); }
    void OnDEU() { SelectLanguge(eLanguage::DEU); }
    void OnRUS() { SelectLanguge(eLanguage::RUS); }
    void OnTHA() { SelectLanguge(eLanguage::THA); }
    void OnESP() { SelectLanguge(eLanguage::ESP); }
    void OnPRT() { SelectLanguge(eLanguage::PRT); }

    // Registers the window's template under "UI/Windows/UIWindowLanguage".
    static void RegisterTemplate();
};
