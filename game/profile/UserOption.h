#pragma once
// The player's options, stored in the save record.

#include <string>

#include "core/eLanguage.h"
#include "core/eSpec.h"
#include "engine/storage/JsonRecord.h"

class UserOption {
public:
    eLanguage Language = eLanguage::ENG;
    eSpec Spec = eSpec::High;
    bool ChooseSpec = false;
    bool IsSound = true;
    bool IsMusic = true;
    bool IsFixJoystick = false;
    bool IsSleep = true;
    bool ShowHelmet = true;
    bool ShowSkin = true;

    // A new profile takes the device's language.
    void Awake();
    // The localised name of the chosen language; English for any value without its own.
    std::string CurLanguageString() const;

    ONAIR_JSON_FIELDS(Language, Spec, ChooseSpec, IsSound, IsMusic, IsFixJoystick, IsSleep, ShowHelmet, ShowSkin)
};
