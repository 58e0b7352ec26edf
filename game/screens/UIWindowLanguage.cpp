/*
 * Lists the languages, marks the saved one and carries out a choice. The template builds the rows
 * once; OnShow then gives each row its font and name and sets the check mark. A click goes to
 * SelectLanguge, which writes the option to the profile before anything restarts. Rows and
 * languages are matched by index alone, so the row order has to follow the enum values.
 */
#include "screens/UIWindowLanguage.h"

#include <string>

#include "core/FontManager.h"
#include "core/Loading.h"
#include "core/STRING.h"
#include "core/EnumUtil.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/LobbyMain.h"
#include "screens/RunArt.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowMessage.h"

namespace {

// each language's own name
constexpr const char* NameKey(eLanguage language) {
    switch (language) {
        case eLanguage::KOR: return "txt_kor";
        case eLanguage::ENG: return "txt_eng";
        case eLanguage::JPN: return "txt_jpn";
        case eLanguage::CHT: return "txt_cht";
        case eLanguage::CHS: return "txt_chs";
        case eLanguage::IDN: return "txt_idn";
        case eLanguage::FRC: return "txt_frc";
        case eLanguage::DEU: return "txt_deu";
        case eLanguage::RUS: return "txt_rus";
        case eLanguage::THA: return "txt_tha";
        case eLanguage::ESP: return "txt_esp";
        case eLanguage::PRT: return "txt_prt";
    }
    // Reached only by a value outside the cases above; the row then reads as English.
    return "txt_eng";
}

void Restart() { Loading<UIWindowLoadingMain>::NowLoading(eScene::Load); }

}  // namespace

void UIWindowLanguage::OnShow() {
    UIWindow::OnShow();
    // every row in its own language's script, whatever the current one is
    const FontManager* fonts = FontManager::IsValid() ? FontManager::Inst() : nullptr;
    // The index is used as the language itself, both for the font and for the name key.
    for (std::size_t i = 0; i < Items.size(); ++i) {
        engine::Label* name = Items[i] ? Items[i]->Value.get() : nullptr;
        if (!name) continue;
        if (fonts) name->SetFont(fonts->FontOf(static_cast<int>(i)));
        name->SetText(STRING::Get(NameKey(static_cast<eLanguage>(i))));
    }
    ResetBtn();
    const int saved = static_cast<int>(USER::Option().Language);
    // The saved value is checked against the rows before it serves as an index. ResetBtn has
    // cleared the old marks, so at most one row ends up checked.
    if (saved >= 0 && saved < static_cast<int>(Items.size()) && Items[saved]) Items[saved]->Check(true);
}

void UIWindowLanguage::ResetBtn() {
    for (const auto& item : Items) {
        if (item) item->Check(false);
    }
}

void UIWindowLanguage::SelectLanguge(eLanguage type) {
    USER::Option().Language = type;
    // Saved before either way of restarting, so the choice is already kept while the message in
    // the lobby waits for its answer.
    USER::SAVE(true);
    if (!LobbyMain::IsValid()) {
        Restart();
        return;
    }
    // The result is ignored: however the message is closed, the restart follows.
    MESSAGE::Show(eMessageType::OK, STRING::Get("txt_game_return_start_scene"), [](eMessageResultType) { Restart(); });
}

void UIWindowLanguage::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLanguage", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        // Has to come before Panel, because it fills texts, which the next line dereferences.
        auto* window = RunArt::Popup<UIWindowLanguage>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1040.0f, 520.0f}, "txt_option_language");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowLanguage* self = window;
        RunArt::CloseButton(panel, *window);
        const std::vector<eLanguage> languages = Util::GetEnumArray<eLanguage>();
        for (std::size_t i = 0; i < languages.size(); ++i) {
            const float x = -330.0f + 330.0f * static_cast<float>(i % 3);
            const float y = -150.0f - 92.0f * static_cast<float>(i / 3);
            // The temporary string gives Create a null-terminated name, valid only until the call
            // returns.
            UIItemLanguage* row = UIItemLanguage::Create(panel, std::string(EnumName(languages[i])).c_str(), {0.5f, 1.0f}, {x, y});
            const eLanguage language = languages[i];
            row->Btn->SetOnClick([self, language] { self->SelectLanguge(language); });
            // Appended in enum order; OnShow relies on Items[i] being the language with value i.
            window->Items.emplace_back(row);
        }
        root.SetActive(false);
    });
}
