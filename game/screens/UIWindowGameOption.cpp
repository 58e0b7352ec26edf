/*
 * Sets the faces of three on/off switches and stores their values in the user's options. Every
 * change goes through Switch, which compares the wanted value with the saved one and writes the
 * profile only when they differ. OnShow sends the saved values through the same handlers, so
 * opening the window repaints the faces without a save. The row buttons built in RegisterTemplate
 * hand those handlers the opposite of the saved value.
 */
#include "screens/UIWindowGameOption.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowGameOption::OnShow() {
    const UserOption& option = USER::Option();
    OnSoundFx(option.IsSound);
    OnMusic(option.IsMusic);
    OnFixJoystick(option.IsFixJoystick);
}

// The faces are set before the comparison, so a call with the saved value still repaints them.
// saved refers to the option itself and has to be assigned before USER::SAVE. With saved true and
// on false, the off face shows, false is stored and the result is true.
bool UIWindowGameOption::Switch(bool on, bool& saved, engine::RectTransform* onFace, engine::RectTransform* offFace) {
    if (onFace) onFace->gameObject()->SetActive(on);
    if (offFace) offFace->gameObject()->SetActive(!on);
    if (on == saved) return false;
    saved = on;
    USER::SAVE(true);
    return true;
}

void UIWindowGameOption::OnSoundFx(bool on) {
    Switch(on, USER::Option().IsSound, SoundFxOn.get(), SoundFxOff.get());
    // This call carries no value, so Switch has to store the option before it.
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateSoundOption();
}

void UIWindowGameOption::OnMusic(bool on) {
    Switch(on, USER::Option().IsMusic, MusicOn.get(), MusicOff.get());
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateMusicOption();
}

void UIWindowGameOption::OnFixJoystick(bool on) { Switch(on, USER::Option().IsFixJoystick, FixJoystickOn.get(), FixJoystickOff.get()); }


void UIWindowGameOption::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowGameOption", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowGameOption>(root, 0.5f, texts);
        window->IsOverlay = true;  // the pause window stays in sight under it
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {660.0f, 440.0f}, "txt_option_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowGameOption* self = window;
        RunArt::CloseButton(panel, *window);
        // The option is read at the click, not when the row is built, so a press flips whatever is
        // stored at that moment.
        const RunArt::Faces sound = RunArt::SwitchRow(panel, *texts, "SoundFx", {0.0f, -104.0f}, "txt_option_sound",
                                      [self] { self->OnSoundFx(!USER::Option().IsSound); });
        const RunArt::Faces music = RunArt::SwitchRow(panel, *texts, "Music", {0.0f, -204.0f}, "txt_option_music",
                                      [self] { self->OnMusic(!USER::Option().IsMusic); });
        const RunArt::Faces stick = RunArt::SwitchRow(panel, *texts, "FixJoystick", {0.0f, -304.0f}, "txt_option_fix_joystick",
                                      [self] { self->OnFixJoystick(!USER::Option().IsFixJoystick); });
        window->SoundFxOn = sound.On;
        window->SoundFxOff = sound.Off;
        window->MusicOn = music.On;
        window->MusicOff = music.Off;
        window->FixJoystickOn = stick.On;
        window->FixJoystickOff = stick.Off;
        root.SetActive(false);
    });
}
