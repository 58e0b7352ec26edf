#pragma once
// Localised text by key in the current language. A key the text table cannot answer
// (an empty key, no table, no row, a language without a column) shows as the key itself,
// so a missing text never blanks a label; an empty cell of the current language is an
// empty text, with no fallback.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/eLanguage.h"
#include "engine/base/Format.h"

class TextDataTable;

class STRING {
public:
    // The short language codes, used to build language-specific sprite names.
    static const std::string KOR;
    static const std::string ENG;
    static const std::string JPN;
    static const std::string CHT;
    static const std::string CHS;
    static const std::string IDN;
    static const std::string FRC;
    static const std::string DEU;
    static const std::string RUS;
    static const std::string THA;
    static const std::string ESP;
    static const std::string PRT;

    // The registered text table; creates the registry when none exists.
    static TextDataTable* GetTable();

    static std::string Get(std::string_view key);
    static std::string Get(const std::string& key) { return Get(std::string_view(key)); }
    static std::string Get(const char* key) { return Get(std::string_view(key)); }
    // An absent key stays absent (the registry is still consulted first).
    static std::optional<std::string> Get(const std::optional<std::string>& key);

    // Get(key) as a composite format ("{0}", "{1:N0}", ...) filled with `args`; an item
    // without an argument stays as written.
    template <typename... Args>
    static std::string GetFormat(std::string_view key, const Args&... args) {
        return engine::Format(Get(key), args...);
    }

    // The language texts are shown in: the profile's option once the profile provides it,
    // until then the default (English). The value is an int because a stored option may
    // be out of range, which shows keys.
    static int CurrentLanguage();
    static void SetDefaultLanguage(eLanguage language);
    // Installed by the profile owner; an empty function falls back to the default.
    static void SetLanguageSource(std::function<int()> source);
};
