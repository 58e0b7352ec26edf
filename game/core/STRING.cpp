/*
 * Turns a text key into the text of the current language. Get finds the key's row in the text
 * table, asks CurrentLanguage for the language number and lets Column pick the matching cell. The
 * language comes from an installed source function when there is one, otherwise from the stored
 * default.
 */
#include "core/STRING.h"

#include <utility>

#include "data/DataManager.h"
#include "data/records/TextData.h"

const std::string STRING::KOR = "kor";
const std::string STRING::ENG = "eng";
const std::string STRING::JPN = "jpn";
const std::string STRING::CHT = "cht";
const std::string STRING::CHS = "chs";
const std::string STRING::IDN = "idn";
const std::string STRING::FRC = "frc";
const std::string STRING::DEU = "deu";
const std::string STRING::RUS = "rus";
const std::string STRING::THA = "tha";
const std::string STRING::ESP = "esp";
const std::string STRING::PRT = "prt";

namespace {

eLanguage sDefaultLanguage = eLanguage::ENG;
std::function<int()> sLanguageSource;

// The case numbers are the stored language values, so they must stay in step with eLanguage. Null
// means no such column, which differs from a pointer to an empty cell.
const std::string_view* Column(const TextData& row, int language) {
    switch (language) {
        case 0: return &row.Kor;
        case 1: return &row.Eng;
        case 2: return &row.Jpn;
        case 3: return &row.Cht;
        case 4: return &row.Chs;
        case 5: return &row.Idn;
        case 6: return &row.Frc;
        case 7: return &row.Deu;
        case 8: return &row.Rus;
        case 9: return &row.Tha;
        case 10: return &row.Esp;
        case 11: return &row.Prt;
        default: return nullptr;
    }
}

}  // namespace

TextDataTable* STRING::GetTable() {
    if (DataManager::Inst() == nullptr) {
        return nullptr;
    }
    return DataManager::Find<TextDataTable>();
}

std::string STRING::Get(std::string_view key) {
    const TextDataTable* table = GetTable();
    // The table is fetched before the key is tested, so even an empty key touches the registry.
    if (key.empty() || table == nullptr) {
        return std::string(key);
    }
    const TextData* row = table->GetData(key, false);
    if (row == nullptr) {
        return std::string(key);
    }
    // Language 2 gives the Jpn cell; 12 has no column, so the key is returned.
    const std::string_view* text = Column(*row, CurrentLanguage());
    return std::string(text ? *text : key);
}

std::optional<std::string> STRING::Get(const std::optional<std::string>& key) {
    GetTable();
    if (!key) {
        return std::nullopt;
    }
    return Get(std::string_view(*key));
}

int STRING::CurrentLanguage() {
    // The source is asked on every call, so a language change shows at the next lookup.
    return sLanguageSource ? sLanguageSource() : static_cast<int>(sDefaultLanguage);
}

void STRING::SetDefaultLanguage(eLanguage language) {
    sDefaultLanguage = language;
}

void STRING::SetLanguageSource(std::function<int()> source) {
    sLanguageSource = std::move(source);
}
