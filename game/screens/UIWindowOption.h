#pragma once
// UIWindowOption: the lobby's options window. Four switches (sound effects, music, high
// quality, fixed joystick) save only a value that changed; the quality switch asks, then
// restarts through the start-up. Beside them the language, the prologue again, the community
// page and the about window; below, the cloud save, the cloud load and the copy of the cloud
// user id, usable only while signed in.
//
// A cloud load is applied only on the player's confirmed OK, once: a declined download, one
// without a save time and one that cannot be read are dropped from the cloud manager, so no
// later restart takes them over. A cloud save stamps the live profile only once the upload
// has succeeded.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class UIWindowOption final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::RectTransform> SoundFxOn, SoundFxOff, MusicOn, MusicOff, HighResolutionOn, HighResolutionOff,
        FixJoystickOn, FixJoystickOff;
    engine::Ref<engine::Label> LanguageText;
    engine::Ref<engine::RectTransform> BtnLogin, BtnLogout;
    engine::Ref<engine::Button> BtnSave, BtnLoad, BtnCopyUID;
    engine::Ref<engine::RectTransform> RectUID;
    engine::Ref<engine::Label> UIDText;

    // the community page the community button opens
    static constexpr const char* kCommunityUrl = "https://www.facebook.com/onairgame";

    void OnShow() override;
    void OnSoundFx(bool isOn);
    void OnMusic(bool isOn);
    void OnHighSpec(bool isOn);
    void OnFixJoystick(bool isOn);

    void UpdateLanguage();
    void UpdateGoogle();
    void UpdateLoadSaveUID();

    void OnLanguage();
    void OnOpening();
    void OnFacebook();
    void OnAbout();
    void OnLogin() {}
    void OnLogout() {}
    void OnSaveData();
    void OnLoadData();
    void OnCopyUID();

    // Registers the window's template under "UI/Windows/UIWindowOption".
    static void RegisterTemplate();

private:
    // the network and sign-in checks of a cloud request; false when it must not start
    static bool CanReachCloud();
    void OnLoaded(bool ok);
};
