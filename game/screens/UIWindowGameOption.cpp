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
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateSoundOption();
}

void UIWindowGameOption::OnMusic(bool on) {
    Switch(on, USER::Option().IsMusic, MusicOn.get(), MusicOff.get());
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateMusicOption();
}

void UIWindowGameOption::OnFixJoystick(bool on) { Switch(on, USER::Option().IsFixJoystick, FixJoystickOn.get(), FixJoystickOff.get()); }

namespace {

struct Faces {
    engine::RectTransform* On = nullptr;
    engine::RectTransform* Off = nullptr;
};

// a switch's row: its name and the switch, whose press flips the saved value
Faces AddSwitch(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, float y, const char* key,
                std::function<void()> onPress) {
    engine::RectTransform* rect = UIBuilder::Rect(panel, name, {0.5f, 1.0f}, {560.0f, 84.0f}, {0.0f, y});
    UIBuilder::AddImage(rect, UIArt::Panel, RunArt::kRow, true);
    engine::GameObject& row = *rect->gameObject();
    texts.Add(RunArt::Text(row, "Name", {0.0f, 0.5f}, {360.0f, 60.0f}, {28.0f, 0.0f}, 30, engine::Color::white(),
                           engine::TextAnchor::MiddleLeft),
              key);
    auto* press = row.AddComponent<engine::Button>();
    press->SetPressedScale(1.0f);
    press->SetOnClick(std::move(onPress));
    Faces faces;
    for (bool on : {true, false}) {
        engine::RectTransform* face = UIBuilder::Rect(row, on ? "On" : "Off", {1.0f, 0.5f}, {112.0f, 56.0f}, {-28.0f, 0.0f});
        UIBuilder::AddTableImage(face, on ? "toggle_on" : "toggle_off", engine::Color::white(), false)->SetRaycastTarget(false);
        (on ? faces.On : faces.Off) = face;
    }
    return faces;
}

}  // namespace

void UIWindowGameOption::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowGameOption", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowGameOption>(root, 0.5f, texts);
        window->IsOverlay = true;  // the pause window stays in sight under it
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {660.0f, 440.0f}, "txt_option_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowGameOption* self = window;
        RunArt::CloseButton(panel, [self] { self->Close(); });
        const Faces sound = AddSwitch(panel, *texts, "SoundFx", -104.0f, "txt_option_sound",
                                      [self] { self->OnSoundFx(!USER::Option().IsSound); });
        const Faces music = AddSwitch(panel, *texts, "Music", -204.0f, "txt_option_music",
                                      [self] { self->OnMusic(!USER::Option().IsMusic); });
        const Faces stick = AddSwitch(panel, *texts, "FixJoystick", -304.0f, "txt_option_fix_joystick",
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
