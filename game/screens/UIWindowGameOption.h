#pragma once
// UIWindowGameOption: the battle options over the pause window: sound effects, music and the
// fixed joystick. A switch shows its on or off face; a value that differs from the saved one
// is stored and the profile saved at once. The sound and music switches apply their option
// to the sound manager on every call (so opening the window applies both, saving nothing);
// the joystick is read by the controls at each touch.

#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class RectTransform;
}

class UIWindowGameOption final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::RectTransform> SoundFxOn, SoundFxOff, MusicOn, MusicOff, FixJoystickOn, FixJoystickOff;

    // Registers the window's template under "UI/Windows/UIWindowGameOption".
    static void RegisterTemplate();

    void OnShow() override;
    void OnSoundFx(bool on);
    void OnMusic(bool on);
    void OnFixJoystick(bool on);

    // Shows the face of on; stores and saves a changed value; true when it changed. The
    // lobby's options window switches the same way.
    static bool Switch(bool on, bool& saved, engine::RectTransform* onFace, engine::RectTransform* offFace);
};
