/*
 * Runs the options window: switches for sound, music, quality and joystick, links to other
 * windows, and a strip that saves the profile to the cloud or loads it back. Opening the window
 * passes the stored options through the same handlers the switches call. A cloud load does not
 * change the running profile here: the copy is fetched, checked and confirmed, then left in
 * FirebaseManager for the start-up to take. Choosing another quality also leads to the load scene.
 */
#include "screens/UIWindowOption.h"

#include <utility>

#include "core/Loading.h"
#include "core/STRING.h"
#include "core/UtilPlatform.h"
#include "core/UtilTime.h"
#include "data/SPRITE_INFO.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/storage/JsonRecord.h"
#include "profile/FirebaseManager.h"
#include "profile/SocialServiceManager.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "screens/RunArt.h"
#include "screens/UIWindowGameOption.h"
#include "screens/UIWindowOpening.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowWaiting.h"

// The handlers get the stored values, so the faces are brought in line with the profile.
// OnHighSpec stops at its equality test in this case, so opening the window does not raise its
// restart message.
void UIWindowOption::OnShow() {
    UIWindow::OnShow();
    const UserOption& option = USER::Option();
    OnSoundFx(option.IsSound);
    OnMusic(option.IsMusic);
    OnHighSpec(option.Spec == eSpec::High);
    OnFixJoystick(option.IsFixJoystick);
    UpdateLanguage();
    UpdateGoogle();
    UpdateLoadSaveUID();
}

void UIWindowOption::OnSoundFx(bool isOn) {
    UIWindowGameOption::Switch(isOn, USER::Option().IsSound, SoundFxOn.get(), SoundFxOff.get());
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateSoundOption();
}

void UIWindowOption::OnMusic(bool isOn) {
    UIWindowGameOption::Switch(isOn, USER::Option().IsMusic, MusicOn.get(), MusicOff.get());
    if (SoundManager* sound = SoundManager::Inst()) sound->UpdateMusicOption();
}

void UIWindowOption::OnFixJoystick(bool isOn) {
    UIWindowGameOption::Switch(isOn, USER::Option().IsFixJoystick, FixJoystickOn.get(), FixJoystickOff.get());
}

// The faces follow the press at once, but the stored Spec stays until the message is answered.
// With Low stored, a press for High shows the High face, passes the equality test and raises the
// message.
void UIWindowOption::OnHighSpec(bool isOn) {
    if (HighResolutionOn) HighResolutionOn->gameObject()->SetActive(isOn);
    if (HighResolutionOff) HighResolutionOff->gameObject()->SetActive(!isOn);
    if (isOn == (USER::Option().Spec == eSpec::High)) return;
    // any answer restarts: the quality is applied only by the start-up
    MESSAGE::Show(eMessageType::OK, STRING::Get("txt_game_return_start_scene"), [isOn](eMessageResultType) {
        // The change is saved before the load scene begins, because the start-up has to find the
        // new value in the profile.
        USER::Option().Spec = isOn ? eSpec::High : eSpec::Low;
        USER::SAVE(true);
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
    });
}

void UIWindowOption::UpdateLanguage() { UIBuilder::SetText(LanguageText.get(), USER::Option().CurLanguageString()); }

void UIWindowOption::UpdateGoogle() {
    if (BtnLogin) BtnLogin->gameObject()->SetActive(false);
    if (BtnLogout) BtnLogout->gameObject()->SetActive(false);
}

// Shows the sign-in state as it is when the window opens; without a sign-in the three buttons are
// gray and dead. OnSaveData and OnLoadData test it again through CanReachCloud, since it can
// change while the window is open.
void UIWindowOption::UpdateLoadSaveUID() {
    const bool signedIn = SocialServiceManager::IsLogin();
    for (engine::Button* button : {BtnSave.get(), BtnLoad.get(), BtnCopyUID.get()}) {
        if (!button) continue;
        button->SetInteractable(signedIn);
        SPRITE_INFO::SetSprite(dynamic_cast<engine::Image*>(button->targetGraphic()), signedIn ? "button_blue" : "button_gray", false);
    }
    if (RectUID) RectUID->gameObject()->SetActive(FirebaseManager::Activated && signedIn);
    // Without an id the label gets an empty text, so one from an earlier showing does not remain.
    const std::optional<std::string> id = FirebaseManager::IsValid() ? FirebaseManager::Inst()->UserId() : std::nullopt;
    UIBuilder::SetText(UIDText.get(), id.value_or(std::string()));
}

void UIWindowOption::OnLanguage() { UIWindowManager::Show("UIWindowLanguage"); }

// Passing false lets the player close the prologue before its start button is pressed. The
// prologue switches the music to BGM_Intro, so the callback brings the lobby track back whichever
// way it is closed.
void UIWindowOption::OnOpening() {
    UIWindowOpening* opening = UIWindowManager::Find<UIWindowOpening>();
    if (!opening) return;
    opening->ShowOpening(false, [] {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("S_BGM_LOBBY", 1.0f);
    });
}

void UIWindowOption::OnFacebook() { engine::Application::OpenURL(kCommunityUrl); }

void UIWindowOption::OnAbout() { UIWindowManager::Show("UIWindowAbout"); }

// On false the caller has to stop. A missing network or a Firebase that is not activated is told
// to the player; a missing sign-in is not, as the buttons are already disabled for it when the
// window opens.
bool UIWindowOption::CanReachCloud() {
    if (!Util::IsNetworkAble(false) || !FirebaseManager::Activated) {
        MESSAGE::Show(eMessageType::OK, STRING::Get("txt_warning_network"));
        return false;
    }
    return SocialServiceManager::IsLogin() && FirebaseManager::Inst()->IsValidUser();
}

// The callbacks hold nothing of this window, so an upload can finish and report after the window
// is gone.
void UIWindowOption::OnSaveData() {
    if (!CanReachCloud()) return;
    MESSAGE::Show(eMessageType::OKCancel, STRING::Get("txt_social_save_confirm"), [](eMessageResultType answer) {
        if (answer != eMessageResultType::OK) return;
        UIWindowWaiting::SHOW(STRING::Get("txt_social_saving"));
        // One stamp serves both sides: the uploaded copy is built with it, and the local profile
        // takes it once the upload succeeds. After a failure the profile keeps its old stamp and
        // so does not name a copy that was not stored.
        std::string stamp = Util::DateTimeToTicks(engine::DateTime::UtcNow());
        // Has to be built before the capture below moves the stamp away.
        const std::string json = USER::ToJson(stamp);
        FirebaseManager::Inst()->SetAsync(json, [stamp = std::move(stamp)](bool ok) {
            UIWindowWaiting::CLOSE();
            if (ok) {
                USER::Data().ServerSavedTime = stamp;
                USER::SAVE(true);
            }
            MESSAGE::Show(eMessageType::OK, STRING::Get(ok ? "txt_social_save_complete" : "txt_social_save_error"));
        });
    });
}

void UIWindowOption::OnLoadData() {
    if (!CanReachCloud()) return;
    UIWindowWaiting::SHOW(STRING::Get("txt_social_loading"));
    engine::Ref<UIWindowOption> self(this);
    FirebaseManager::Inst()->GetAsync([self](bool ok) {
        UIWindowWaiting::CLOSE();
        if (self) {
            self->OnLoaded(ok);
        } else {
            // With the window gone nobody can confirm the copy. It is dropped, because one left
            // waiting would be taken over by the next start-up.
            FirebaseManager::ClearLoadedData();
        }
    });
}

// Reads the copy into a scratch record, so the running profile stays as it is. The paths that do
// not end in the player's OK clear the loaded data; the OK keeps it for the start-up.
void UIWindowOption::OnLoaded(bool ok) {
    const std::string raw =
        ok && FirebaseManager::LoadedData ? FirebaseManager::LoadedData->RawJson.value_or(std::string()) : std::string();
    UserData record;
    // Empty text skips the parser and counts as read, which keeps the log below for text that is
    // present but broken. A failed download gives an empty raw, so it writes no log line and still
    // ends in the error message.
    const engine::JsonStatus read = raw.empty() ? engine::JsonStatus::Success() : engine::JsonRecord::Overlay(raw, record);
    if (raw.empty() || !read) {
        if (!raw.empty()) engine::Log::Error("UIWindowOption: the cloud copy is not a readable profile: " + read.Error());
        FirebaseManager::ClearLoadedData();
        MESSAGE::Show(eMessageType::OK, STRING::Get("txt_social_load_error"));
        return;
    }
    const std::optional<engine::DateTime> saved = Util::TicksToDateTime(record.ServerSavedTime);
    // Both tests have to pass, as saved is dereferenced below.
    if (!Util::ValidTime(record.ServerSavedTime) || !saved) {
        FirebaseManager::ClearLoadedData();
        return;
    }
    // The stamp was taken in UTC and is turned into the player's time: a copy saved at 22:30 UTC
    // reads 23:30 at UTC+1.
    const std::string text = STRING::GetFormat("txt_social_load_saved_game", saved->ToLocalTime()) + "\n\n" +
                             STRING::Get("txt_social_load_confirm");
    MESSAGE::Show(eMessageType::OKCancel, text, [](eMessageResultType answer) {
        if (answer != eMessageResultType::OK) {
            FirebaseManager::ClearLoadedData();
            return;
        }
        // the start-up's new profile takes the waiting copy over and saves it
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
    });
}

void UIWindowOption::OnCopyUID() {
    const std::optional<std::string> id =
        FirebaseManager::Activated && FirebaseManager::IsValid() ? FirebaseManager::Inst()->UserId() : std::nullopt;
    // An absent id and an empty one end in the same notice, so the clipboard is not overwritten
    // with nothing.
    if (!id || id->empty()) {
        NOTICE::Show(STRING::Get("txt_social_aos_login_fail"));
        return;
    }
    Util::Clipboard(*id);
    NOTICE::Show(STRING::Get("txt_copy_uid"));
}

namespace {

// A button of the right column: its label of key.
engine::Button* SideButton(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, float y, const char* key,
                           std::function<void()> onClick) {
    // The column stands at x 290 and y counts from the panel's top. Callers step by 86, as the
    // switch rows do, which leaves 14 between buttons 72 high.
    return RunArt::Button(panel, texts, name, {0.5f, 1.0f}, {420.0f, 72.0f}, {290.0f, y}, RunArt::kRow, key, std::move(onClick));
}

engine::Button* CloudButton(engine::GameObject& strip, FrontArt::KeyedTexts& texts, const char* name, float x, const char* key,
                            std::function<void()> onClick) {
    engine::Button* button =
        RunArt::Button(strip, texts, name, {0.5f, 0.5f}, {230.0f, 70.0f}, {x, -20.0f}, engine::Color::white(), key, std::move(onClick));
    // A white tint leaves a sprite's own colours alone, so the blue and gray faces set by
    // UpdateLoadSaveUID show as drawn.
    if (engine::Image* face = dynamic_cast<engine::Image*>(button->targetGraphic())) face->SetColor(engine::Color::white());
    return button;
}

}  // namespace

void UIWindowOption::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowOption", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        // This call fills texts, so it has to come before the first use of *texts.
        auto* window = RunArt::Popup<UIWindowOption>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1160.0f, 660.0f}, "txt_option_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowOption* self = window;
        RunArt::CloseButton(panel, *window);

        // A press reads the stored option at that moment and asks for its opposite, so the row
        // keeps no state that could drift from the profile.
        const RunArt::Faces sound = RunArt::SwitchRow(panel, *texts, "SoundFx", {-270.0f, -96.0f}, "txt_option_sound",
                                                      [self] { self->OnSoundFx(!USER::Option().IsSound); });
        const RunArt::Faces music = RunArt::SwitchRow(panel, *texts, "Music", {-270.0f, -182.0f}, "txt_option_music",
                                                      [self] { self->OnMusic(!USER::Option().IsMusic); });
        const RunArt::Faces high = RunArt::SwitchRow(panel, *texts, "HighResolution", {-270.0f, -268.0f}, "txt_spec_high",
                                                     [self] { self->OnHighSpec(USER::Option().Spec != eSpec::High); });
        const RunArt::Faces stick = RunArt::SwitchRow(panel, *texts, "FixJoystick", {-270.0f, -354.0f}, "txt_option_fix_joystick",
                                                      [self] { self->OnFixJoystick(!USER::Option().IsFixJoystick); });
        window->SoundFxOn = sound.On;
        window->SoundFxOff = sound.Off;
        window->MusicOn = music.On;
        window->MusicOff = music.Off;
        window->HighResolutionOn = high.On;
        window->HighResolutionOff = high.Off;
        window->FixJoystickOn = stick.On;
        window->FixJoystickOff = stick.Off;

        engine::Button* language = SideButton(panel, *texts, "BtnLanguage", -102.0f, nullptr, [self] { self->OnLanguage(); });
        engine::GameObject& languageRow = *language->gameObject();
        // The row carries two labels of its own, a caption and a value, so the button's own label
        // is hidden.
        if (engine::Label* unused = UIBuilder::ButtonLabel(language)) unused->gameObject()->SetActive(false);
        texts->Add(RunArt::Text(languageRow, "Name", {0.0f, 0.5f}, {190.0f, 56.0f}, {22.0f, 0.0f}, 28, engine::Color::white(),
                                engine::TextAnchor::MiddleLeft),
                   "txt_option_language");
        // Not added to texts, because UpdateLanguage fills it with the current language when the
        // window is shown.
        window->LanguageText = RunArt::Text(languageRow, "LanguageText", {1.0f, 0.5f}, {190.0f, 56.0f}, {-22.0f, 0.0f}, 28,
                                            FrontArt::kGold, engine::TextAnchor::MiddleRight);
        SideButton(panel, *texts, "BtnOpening", -188.0f, "txt_option_prologue", [self] { self->OnOpening(); });
        SideButton(panel, *texts, "BtnFacebook", -274.0f, "txt_option_community", [self] { self->OnFacebook(); });
        SideButton(panel, *texts, "BtnAbout", -360.0f, "txt_option_about", [self] { self->OnAbout(); });
        // the platform's own sign-in and sign-out stay hidden: the start-up signs in
        window->BtnLogin = UIBuilder::Rect(panel, "BtnLogin", {0.5f, 0.0f}, {10.0f, 10.0f});
        window->BtnLogout = UIBuilder::Rect(panel, "BtnLogout", {0.5f, 0.0f}, {10.0f, 10.0f});

        // the cloud strip along the bottom
        engine::RectTransform* strip = UIBuilder::Rect(panel, "Cloud", {0.5f, 0.0f}, {1100.0f, 172.0f}, {0.0f, 20.0f});
        UIBuilder::AddImage(strip, UIArt::Panel, RunArt::kRow, true);
        engine::GameObject& cloud = *strip->gameObject();
        texts->Add(RunArt::Text(cloud, "Title", {0.0f, 1.0f}, {420.0f, 44.0f}, {24.0f, -10.0f}, 26, FrontArt::kGold,
                                engine::TextAnchor::MiddleLeft),
                   "txt_option_cloud");
        engine::RectTransform* uid = UIBuilder::Rect(cloud, "RectUID", {1.0f, 1.0f}, {600.0f, 44.0f}, {-24.0f, -10.0f});
        engine::GameObject& uidRow = *uid->gameObject();
        texts->Add(RunArt::Text(uidRow, "Name", {0.0f, 0.5f}, {160.0f, 40.0f}, {}, 22, RunArt::kMuted, engine::TextAnchor::MiddleLeft),
                   "txt_option_user_id");
        window->UIDText = RunArt::Text(uidRow, "UIDText", {1.0f, 0.5f}, {440.0f, 40.0f}, {}, 22, RunArt::kText,
                                       engine::TextAnchor::MiddleRight);
        // Holds both the caption and the id, so hiding it removes the two together.
        window->RectUID = uid;
        window->BtnSave = CloudButton(cloud, *texts, "BtnSave", -300.0f, "txt_option_cloud_save", [self] { self->OnSaveData(); });
        window->BtnLoad = CloudButton(cloud, *texts, "BtnLoad", 0.0f, "txt_option_cloud_load", [self] { self->OnLoadData(); });
        window->BtnCopyUID = CloudButton(cloud, *texts, "BtnCopyUID", 300.0f, "txt_option_copy_uid", [self] { self->OnCopyUID(); });
        root.SetActive(false);
    });
}
